/*
 * Converts a rectangle from twips to pixels, rounding its four values separately.
 */
#include "platform/twips.h"

#include <QWidget>

void PlaceTwips(QWidget* widget, int left, int top, int width, int height)
{
    widget->setGeometry(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height));
}
