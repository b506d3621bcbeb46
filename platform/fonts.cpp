#include "platform/fonts.h"

QString InstalledFamily(const QString&) { return QStringLiteral("Liberation Sans"); }

QFont MakeFont(const QString& face, double points, bool bold)
{
    QFont font(InstalledFamily(face));
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

QFont FormFont(bool bold) { return MakeFont(QStringLiteral("MS Sans Serif"), 8.25, bold); }

bool IsSymbolFace(const QString& face) { return face.compare(QStringLiteral("Symbol"), Qt::CaseInsensitive) == 0; }

QString SymbolText(const QString& text)
{
    // Letters a..z of the Symbol face, in order.
    static const QString lower = QStringLiteral("αβχδεφγηιϕκλμνοπθρστυϖωξψζ");
    static const QString upper = QStringLiteral("ΑΒΧΔΕΦΓΗΙϑΚΛΜΝΟΠΘΡΣΤΥςΩΞΨΖ");
    QString out = text;
    for (QChar& ch : out) {
        const char16_t u = ch.unicode();
        if (u >= 'a' && u <= 'z') ch = lower[u - 'a'];
        else if (u >= 'A' && u <= 'Z') ch = upper[u - 'A'];
    }
    return out;
}
