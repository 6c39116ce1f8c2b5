#pragma once
// The pick-list combo: a data-aware combo whose items are the usual values
// of its field, kept as one row of listak (key "table.field" in lower
// case), with a button that edits the list; the routines over listak and
// the term replacement of layout captions.

#include "platform/editors/dropdownedits.h"

#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>

class TDataSet;

class TcxTervixDBComboBox : public TcxDBComboBox {
    Q_OBJECT
public:
    explicit TcxTervixDBComboBox(QWidget* parent = nullptr);

    QString Tablanev() const { return FTablanev; }
    void SetTablanev(const QString& Value) { FTablanev = Value; }
    bool TorlesGomb() const;
    void SetTorlesGomb(bool Value);

    // After the form has set the combo up: loads the items.
    void Loaded();
    void FillUpValues();
    // The list button: edits the field's list.
    void TorzsClick();
    // The key of the field's listak row ("" when neither Tablanev nor a
    // bound data set gives the table part).
    QString ListaKulcs() const;

protected:
    void DoButtonClick(int index) override;

private:
    QString FTablanev;
};

namespace cxTervixDBComboBox {

// The cached listak data set (the application loads it); nullptr: none.
extern QPointer<TDataSet> ListakDataSet;
// The term list and its replacement for ReplaceTerms.
extern QString ReplaceTermList;
extern QString ReplaceTermText;

// The key of a field's list: table (or the data set's name), ".", field,
// in lower case; "" when there is no table part.
QString ListaKulcs(const QString& Tablanev, const TcxCustomEdit* Combo);
// A list's items from the lista text and back (one per line, CR LF).
QStringList ListaItems(const QString& Lista);
QString ListaText(const QStringList& Items);

// Steps of the list button shared by the combo and the list button:
// offers the typed text for the list, finds (or makes) the field's row
// through FindRow (Found: the row is there), shows the list window and stores the edited list;
// the typed text is the same afterwards.
void ListaSzerkesztes(TcxComboBox* Combo, const QString& Kulcs, const std::function<TDataSet*(bool& Found)>& FindRow,
                      bool ReopenListak);

// Replaces List's text with the field's list from the cached data set.
void GetListakLista(const QString& TableName, const QString& FieldName, QStringList& List);
QString ReplaceTerms(const QString& Text);

}  // namespace cxTervixDBComboBox
