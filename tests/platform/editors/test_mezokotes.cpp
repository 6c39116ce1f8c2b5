// The bindings of plain controls to a field: bound to a data set that is
// already open or opened later, they show the current row and write a
// change by the user into it.
#include "platform/db/clientdataset.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/editors/editors.h"
#include "platform/editors/mezokotes.h"

#include <QCheckBox>
#include <QComboBox>

#include <gtest/gtest.h>

namespace test_mezokotes {

namespace {

// The members are destroyed in reverse order of declaration, so the controls go first, then the
// data source, and the data set they are bound to last.
class MezoKotes : public ::testing::Test {
protected:
    void SetUp() override
    {
        FSorok.FieldDefs().Add(QStringLiteral("aktiv"), ftBoolean);
        FSorok.FieldDefs().Add(QStringLiteral("mod"), ftInteger);
        FSorok.CreateDataSet();
        // Neither row has mod 1, though the combo offers it, so a 1 found in the field later can
        // have come from nothing but a write through the combo.
        for (const auto& [aktiv, mod] : {std::pair{true, 2}, {false, 3}}) {
            FSorok.Append();
            FSorok.FieldByName(QStringLiteral("aktiv"))->SetAsBoolean(aktiv);
            FSorok.FieldByName(QStringLiteral("mod"))->SetAsInteger(mod);
            FSorok.Post();
        }
        FSorok.First();
        FForras.SetDataSet(&FSorok);
        for (int kod : {1, 2, 3})
            FCombo.addItem(QString::number(kod), kod);
    }
    TClientDataSet FSorok;
    TDataSource FForras;
    QCheckBox FJelolo;
    QComboBox FCombo;
    TcxTextEdit FSzoveg;
};

TEST_F(MezoKotes, BoundToAnOpenDataSetTheyShowTheRowAndFollowIt)
{
    new TCheckKotes(&FJelolo, &FForras, QStringLiteral("aktiv"));
    new TKodComboKotes(&FCombo, &FForras, QStringLiteral("mod"));
    // The callback turns the field into the text shown, so mod 2 appears as "2. mód". The edit is
    // expected to be read-only afterwards, as that text is derived and not the field's own value.
    new TKijelzoKotes(&FSzoveg, &FForras, QStringLiteral("mod"), [](TField* f) { return f->AsString() + QStringLiteral(". mód"); });
    EXPECT_TRUE(FJelolo.isChecked());
    EXPECT_EQ(FCombo.currentData().toInt(), 2);
    EXPECT_EQ(FSzoveg.Text(), QStringLiteral("2. mód"));
    EXPECT_TRUE(FSzoveg.ReadOnly());

    FSorok.Next();
    EXPECT_FALSE(FJelolo.isChecked());
    EXPECT_EQ(FCombo.currentData().toInt(), 3);

    FJelolo.click();
    // Qt emits activated for a choice by the user and not for setCurrentIndex, so the signal is
    // emitted by hand to stand for that choice. Index 0 carries the code 1.
    FCombo.setCurrentIndex(0);
    Q_EMIT FCombo.activated(0);
    EXPECT_TRUE(FSorok.FieldByName(QStringLiteral("aktiv"))->AsBoolean());
    EXPECT_EQ(FSorok.FieldByName(QStringLiteral("mod"))->AsInteger(), 1);
    EXPECT_EQ(FSzoveg.Text(), QStringLiteral("1. mód"));
}

TEST_F(MezoKotes, BeforeTheDataSetOpensTheyShowNothingAndWriteNothing)
{
    FSorok.Close();
    // Checked beforehand, so that the unchecked state expected below proves that binding to a
    // closed data set clears the box.
    FJelolo.setChecked(true);
    new TCheckKotes(&FJelolo, &FForras, QStringLiteral("aktiv"));
    EXPECT_FALSE(FJelolo.isChecked());
    FJelolo.click();
    EXPECT_FALSE(FJelolo.isChecked());   // no row: the display is restored

    FSorok.Open();
    EXPECT_TRUE(FJelolo.isChecked());
}

}  // namespace

}  // namespace test_mezokotes
