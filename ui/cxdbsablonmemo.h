#pragma once
// The data-aware memo with a template button: the button and a double click
// hand the bound field to the program-wide template hook.

#include "platform/editors/editors.h"

#include "platform/gui/layoutcontrol.h"

#include <QPointer>

#include <functional>

class TDataSet;


namespace cxDBSablonMemo {

// The template hook (DataSet, FieldName, Key, Cimke, Text); the running
// module assigns it, unassigned the template action does nothing.
using TSablonSzovegProc = std::function<void(TDataSet* DataSet, const QString& FieldName, const QString& Key,
                                             const QString& Cimke, const QString& Text)>;
extern TSablonSzovegProc SablonSzovegProc;

// The template key: lower case of (tablanev, else the data set's name) +
// "." + the field name.
QString SablonKulcs(const QString& Tablanev, const TDataSet* DataSet, const QString& FieldName);

}  // namespace cxDBSablonMemo

class TcxDBSablonMemo : public TcxDBMemo {
    Q_OBJECT
public:
    explicit TcxDBSablonMemo(QWidget* parent = nullptr);

    QString Cimke() const { return FCimke; }
    void SetCimke(const QString& value);
    QString Tablanev() const { return FTablanev; }
    void SetTablanev(const QString& value) { FTablanev = value; }
    TLayoutLookAndFeel* LayoutLookandfeel() const { return FLayoutLookandfeel; }
    void SetLayoutLookandfeel(TLayoutLookAndFeel* value) { FLayoutLookandfeel = value; }

    // The memo's double click (after the inherited behaviour): the template action.
    virtual void DblClick();
    void DBMemo1DblClick(QObject* Sender);
    // The template action of the button, the double click and DBMemo1DblClick.
    void SablonAction();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void DoButtonClick(int index) override;

private:
    QString FCimke;
    QString FTablanev;
    QPointer<TLayoutLookAndFeel> FLayoutLookandfeel;
};
