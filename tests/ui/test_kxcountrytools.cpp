// The country table's rows and look-ups, and the country picker's filter.
#include "platform/core/exceptions.h"
#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"
#include "platform/editors/editors.h"
#include "platform/gui/dialogs.h"
#include "ui/frmgetcountry.h"
#include "ui/kxcountrytools.h"
#include "tests/support/qtprinters.h"

#include <QTableView>

#include <gtest/gtest.h>

namespace test_kxcountrytools {

using namespace kxcountrytools;

TEST(CountryTable, RowsAndLookups)
{
    // The row count taken here is checked again at the end, after the refused AddCountry call.
    TClientDataSet* t = CountryTable();
    EXPECT_EQ(t->RecordCount(), 251);
    EXPECT_TRUE(t->ReadOnly());
    struct {
        const char *a2, *a3;
        int num;
        const char* name;
    } rows[] = {{"HU", "HUN", 348, "Magyarország"}, {"DE", "DEU", 276, "Németország"}, {"AT", "AUT", 40, "Ausztria"},
                {"SK", "SVK", 703, "Szlovákia"},     {"RO", "ROU", 642, "Románia"},     {"GB", "GBR", 826, "Egyesült Királyság"},
                {"US", "USA", 840, "Amerikai Egyesült Államok"}, {"XK", "XKX", 0, "Koszovó"},
                {"CS", "SCG", 891, "Szerbia és Montenegró"},     {"AF", "AFG", 4, "Afganisztán"}};
    for (const auto& r : rows) {
        // Names the row's two-letter code in the message when a check in the loop fails.
        SCOPED_TRACE(r.a2);
        // The look-up moves the table's cursor, and the field checks below read the record it
        // stops on. ASSERT ends the test on a miss, since the fields would then belong to some
        // other country.
        ASSERT_TRUE(LocateKod2(t, QString::fromLatin1(r.a2)));
        EXPECT_EQ(t->FieldByName(QStringLiteral("KOD3"))->AsString(), QString::fromLatin1(r.a3));
        // The number is compared as an integer, so Austria is 40 and Afghanistan 4, without
        // leading zeros; Kosovo has 0.
        EXPECT_EQ(t->FieldByName(QStringLiteral("ORSZAGKOD"))->AsInteger(), r.num);
        EXPECT_EQ(t->FieldByName(QStringLiteral("NEV"))->AsString(), QString::fromUtf8(r.name));
    }
    QString s;
    GetCountryName(QStringLiteral("hu"), s);
    EXPECT_EQ(s, QStringLiteral("Magyarország"));
    GetCountryName(QStringLiteral("HU"), s);
    EXPECT_EQ(s, QStringLiteral("Magyarország"));
    // s still holds the name from the call before, so the empty result shows that an unknown code
    // clears the output instead of leaving the old value in it.
    GetCountryName(QStringLiteral("QQ"), s);
    EXPECT_EQ(s, QString());
    GetKod2ByKod3(QStringLiteral("XKX"), s);
    EXPECT_EQ(s, QStringLiteral("XK"));
    GetKod2ByName(QStringLiteral("németország"), s);
    EXPECT_EQ(s, QStringLiteral("DE"));
    GetCountryNameByKod3(QStringLiteral("svk"), s);
    EXPECT_EQ(s, QStringLiteral("Szlovákia"));
    EXPECT_NO_THROW(CheckKod3(QStringLiteral("HUN")));
    // Caught by hand because the message text is checked as well as the type; ADD_FAILURE reports
    // the case where nothing was raised.
    try {
        CheckKod3(QStringLiteral("ABC"));
        ADD_FAILURE() << "unknown code";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Az ország (kódja: \"ABC\") nem található!"));
    }
    try {
        AddCountry(QStringLiteral("Rossz"), QStringLiteral("1"), QStringLiteral("AB"), QStringLiteral("ABC"));
        ADD_FAILURE() << "wrong code lengths";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Érvénytelen országkód hosszak!"));
    }
    // The refused country left no record behind.
    EXPECT_EQ(t->RecordCount(), 251);
}

TEST(CountryPicker, StartsOnTheGivenCountryAndFilters)
{
    // The picker is modal, so what happens in it must be scripted before SelectCountry is called.
    // The two handlers serve the two calls in order, and the value each returns closes its form.
    TDialogScript script;
    script.ExpectForm(QStringLiteral("Tfrm_GetCountry"), [](TForm* f) {
        auto* d = qobject_cast<Tfrm_GetCountry*>(f);
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Ország választása"));
        // The first call passes an empty code, and the picker then stands on Hungary.
        EXPECT_EQ(d->cdsOrszagok->FieldByName(QStringLiteral("kod2"))->AsString(), QStringLiteral("HU"));
        return TModalResult(mrOk);
    });
    script.ExpectForm(QStringLiteral("Tfrm_GetCountry"), [](TForm* f) {
        auto* d = qobject_cast<Tfrm_GetCountry*>(f);
        EXPECT_EQ(d->cdsOrszagok->FieldByName(QStringLiteral("kod2"))->AsString(), QStringLiteral("DE"));
        // The spaces around the text and its case do not count: this filters for names beginning
        // with "Ma".
        d->eKereses->SetEditingText(QStringLiteral("  ma "));
        // More than one row must remain, or the loop below would prove little or nothing.
        EXPECT_GT(d->cdsOrszagok->RecordCount(), 1);
        for (d->cdsOrszagok->First(); !d->cdsOrszagok->Eof(); d->cdsOrszagok->Next())
            EXPECT_TRUE(d->cdsOrszagok->FieldByName(QStringLiteral("nev"))->AsString().startsWith(QStringLiteral("Ma")));
        // The loop has run to the end of the data set, so the cursor is put back on a record; this
        // also shows that Hungary passed the filter.
        EXPECT_TRUE(d->cdsOrszagok->Locate(QStringLiteral("nev"), QStringLiteral("Magyarország")));
        // a quote in the text is a literal, and matching nothing leaves Ok without effect
        d->eKereses->SetEditingText(QStringLiteral("x'y"));
        EXPECT_EQ(d->cdsOrszagok->RecordCount(), 0);
        d->btnOk->click();
        // With no row to choose, the click leaves the form without a result and the user stays in
        // it.
        EXPECT_EQ(d->ModalResult(), mrNone);
        d->eKereses->SetEditingText(QStringLiteral("magyar"));
        d->btnOk->click();
        // The result set by the Ok button is handed on, so the second SelectCountry succeeds only
        // if the click was accepted.
        return d->ModalResult();
    });
    QString a2, a3, name;
    ASSERT_TRUE(frmGetCountry::SelectCountry(a2, a3, name));
    EXPECT_EQ(a2, QStringLiteral("HU"));
    // a2 goes in as the starting country and comes out as the chosen one: DE before the call, HU
    // after it.
    a2 = QStringLiteral("DE");
    ASSERT_TRUE(frmGetCountry::SelectCountry(a2, a3, name));
    EXPECT_EQ(a2, QStringLiteral("HU"));
    EXPECT_EQ(a3, QStringLiteral("HUN"));
    EXPECT_EQ(name, QStringLiteral("Magyarország"));
    // Failures inside the scripted dialogs' order are collected by the script, so it has to be
    // asked at the end.
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
}

}  // namespace test_kxcountrytools
