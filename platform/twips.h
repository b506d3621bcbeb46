// Places and sizes of the forms are given in twips, 1/1440 inch: 15 twips a
// pixel at 96 dots per inch.
#pragma once

class QWidget;

constexpr int TwipsPerPixel = 15;

// Twips to whole pixels, rounded to the nearest pixel.
constexpr int TwipsToPixels(int twips)
{
    return twips >= 0 ? (twips + TwipsPerPixel / 2) / TwipsPerPixel : -((-twips + TwipsPerPixel / 2) / TwipsPerPixel);
}

// Puts a control (or the client area of a window) at left/top with the given
// width and height, all in twips.
void PlaceTwips(QWidget* widget, int left, int top, int width, int height);
