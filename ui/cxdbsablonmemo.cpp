/*
 * Passes the memo's bound field, its template key, Cimke and current text to the SablonSzovegProc
 * hook. The button, a double click in the text area and DBMemo1DblClick all end in SablonAction,
 * which does nothing until a hook is assigned.
 */
#include "ui/cxdbsablonmemo.h"

#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/gui/layoutcontrol.h"

#include <QEvent>
#include <QPlainTextEdit>

namespace cxDBSablonMemo {

TSablonSzovegProc SablonSzovegProc;

QString SablonKulcs(const QString& Tablanev, const TDataSet* DataSet, const QString& FieldName)
{
    // An explicit table name wins over the data set's: "Cikk" with field "Leiras" gives
    // "cikk.leiras". With neither, the key starts with the dot.
    const QString table = !Tablanev.isEmpty() ? Tablanev : (DataSet ? DataSet->Name() : QString());
    return (table + QLatin1Char('.') + FieldName).toLower();
}

}  // namespace cxDBSablonMemo

TcxDBSablonMemo::TcxDBSablonMemo(QWidget* parent) : TcxDBMemo(parent)
{
    AddButton(bkGlyph, QStringLiteral("Sablonok"), GlyphResource(QStringLiteral("ADDGLYPH")));
    SetScrollBars(ssVertical);
}

void TcxDBSablonMemo::SetCimke(const QString& value)
{
    if (FCimke != value)
        FCimke = value;
}

void TcxDBSablonMemo::SablonAction()
{
    if (!cxDBSablonMemo::SablonSzovegProc)
        return;
    TDataSet* ds = DataBinding()->DataSet();
    const QString field = DataBinding()->DataField();
    cxDBSablonMemo::SablonSzovegProc(ds, field, cxDBSablonMemo::SablonKulcs(FTablanev, ds, field), FCimke, Text());
}

void TcxDBSablonMemo::DblClick() { SablonAction(); }

void TcxDBSablonMemo::DBMemo1DblClick(QObject*) { SablonAction(); }

void TcxDBSablonMemo::DoButtonClick(int index)
{
    TcxDBMemo::DoButtonClick(index);
    if (index == 0)
        SablonAction();
}

bool TcxDBSablonMemo::eventFilter(QObject* watched, QEvent* event)
{
    // The inherited filter runs first and its result is returned unchanged, so the template action
    // doesn't alter how the event is passed on. The viewport is compared because a QPlainTextEdit
    // gets its mouse events there.
    const bool handled = TcxDBMemo::eventFilter(watched, event);
    if (event->type() == QEvent::MouseButtonDblClick && watched == Memo()->viewport())
        DblClick();
    return handled;
}
