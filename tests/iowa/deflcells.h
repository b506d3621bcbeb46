// Reading the colours of the deflection table's cells, for the tests of the
// dialogs whose values mark them.
#pragma once

#include <QColor>
#include <QMap>
#include <QString>

#include "design/iowa.h"
#include "platform/textout.h"
#include "results/resulttables.h"

// The colour of each row's deflection cell on the first page of the
// deflection table, by the row's depth text ("26.00").
inline QMap<QString, QColor> DeflectionCellColours(IOWA& d)
{
    RecordingTextOut out;
    out.SetForeColor(Qt::black);
    struct : ResultPageEvents {
        void MoreRowsFollow() override {}
        void TableEnds() override {}
    } events;
    d.PageFlag = 0;
    ShowDeflRows(d, out, events);
    // A row: its depth before the first column bar, then " %" after each
    // deflection, in the cell's colour.
    QMap<int, QString> depths;
    QMap<QString, QColor> colours;
    for (const auto& item : out.items)
        if (item.column < DiamBaseColumn(1) - 4 && !item.text.trimmed().isEmpty())
            depths[item.line] = item.text.trimmed();
    for (const auto& item : out.items)
        if (item.text == " %" && depths.contains(item.line)) colours[depths[item.line]] = item.color;
    return colours;
}
