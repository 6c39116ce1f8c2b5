/*
 * Keeps a control and one field of the current row in step. Kotes links to the source, and both it
 * and the data link notifications end in Mutatas, which shows the field or a blank. Input in the
 * check box or combo box goes the other way, through IrhatoMezo into the field.
 */
#include "platform/editors/mezokotes.h"

#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/editors/editors.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSignalBlocker>

TMezoKotes::TMezoKotes(QWidget* Vezerlo, const QString& Mezo)
    : QObject(Vezerlo)
    , FMezo(Mezo)
{
}

void TMezoKotes::Kotes(TDataSource* Forras)
{
    SetDataSource(Forras);
    Mutatas(AktMezo());
}

void TMezoKotes::ActiveChanged() { Mutatas(AktMezo()); }

void TMezoKotes::DataSetChanged() { Mutatas(AktMezo()); }

void TMezoKotes::RecordChanged(TField*) { Mutatas(AktMezo()); }

TField* TMezoKotes::AktMezo() const
{
    TDataSet* d = DataSet();
    return d && d->Active() ? d->FindField(FMezo) : nullptr;
}

TField* TMezoKotes::IrhatoMezo()
{
    // The control already shows the user's input at this point, so when the row cannot be edited
    // Mutatas puts the field's own value back.
    TField* f = AktMezo();
    if (f && !f->DataSet()->IsEmpty() && Edit())
        return f;
    Mutatas(f);
    return nullptr;
}

TCheckKotes::TCheckKotes(QCheckBox* Box, TDataSource* Forras, const QString& Mezo)
    : TMezoKotes(Box, Mezo)
    , FBox(Box)
{
    QObject::connect(Box, &QCheckBox::clicked, this, [this](bool Ertek) {
        if (TField* f = IrhatoMezo())
            f->SetAsBoolean(Ertek);
    });
    // Must run here and not in the base constructor, where Mutatas is still pure virtual and FBox
    // is not yet set.
    Kotes(Forras);
}

void TCheckKotes::Mutatas(TField* f)
{
    const QSignalBlocker b(FBox);
    FBox->setChecked(f && !f->IsNull() && f->AsBoolean());
}

TKodComboKotes::TKodComboKotes(QComboBox* Combo, TDataSource* Forras, const QString& Mezo)
    : TMezoKotes(Combo, Mezo)
    , FCombo(Combo)
{
    QObject::connect(Combo, qOverload<int>(&QComboBox::activated), this, [this](int i) {
        // The index comes from the signal, so it stays right even if Edit makes the combo show the
        // old code again.
        if (TField* f = i >= 0 ? IrhatoMezo() : nullptr)
            f->SetAsInteger(FCombo->itemData(i).toInt());
    });
    Kotes(Forras);
}

void TKodComboKotes::Mutatas(TField* f)
{
    const QSignalBlocker b(FCombo);
    // findData gives -1 for a code without an item: with items 1 and 2, a field holding 7 shows no
    // selection.
    FCombo->setCurrentIndex(f && !f->IsNull() ? FCombo->findData(f->AsInteger()) : -1);
}

TKijelzoKotes::TKijelzoKotes(TcxTextEdit* Edit, TDataSource* Forras, const QString& Mezo,
                             std::function<QString(TField*)> Szoveg)
    : TMezoKotes(Edit, Mezo)
    , FEdit(Edit)
    , FSzoveg(std::move(Szoveg))
{
    Edit->SetReadOnly(true);
    Kotes(Forras);
}

void TKijelzoKotes::Mutatas(TField* f)
{
    FEdit->SetText(!f ? QString() : FSzoveg ? FSzoveg(f) : f->DisplayText());
}
