// The other-operation dialog on a cost line: the whole name selected on an
// existing line and nothing on a new one, the operation kinds of the
// constants as its list, and the row left to the caller whatever the button.

#include "dispatch/instructions/addktg.h"

#include "framework/dmkonstansok.h"
#include "framework/tervixcds.h"
#include "platform/db/clientdataset.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "platform/gui/dialogs.h"
#include "tests/support/globalscopes.h"

#include <QLineEdit>

#include <gtest/gtest.h>

#include <memory>
#include "platform/core/utf8.h"

namespace test_addktg {

namespace {

class EgyebMuvelet : public ::testing::Test {
protected:
    tvxtest::TInstallationScope FNyomda{100};
    tvxtest::TKonstansScope FKonstans;
    TClientDataSet FSor;

    void SetUp() override
    {
        FSor.FieldDefs().Add(QStringLiteral("MUVELET"), ftInteger);
        FSor.FieldDefs().Add(QStringLiteral("NEV"), ftString, 100);
        FSor.CreateDataSet();
    }
};

TEST_F(EgyebMuvelet, NameSelectedOnAnExistingLineAndTheRowLeftToTheCaller)
{
    struct {
        const char* Nev;
        TModalResult Gomb;
        const char* Kijelolt;
    } esetek[] = {{"Futárdíj", mrOk, "Futárdíj"}, {"", mrOk, ""}, {"Csomagolás", mrCancel, "Csomagolás"}};
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.Nev);
        FSor.Append();
        FSor.FieldByName(QStringLiteral("MUVELET"))->SetAsInteger(7);
        FSor.FieldByName(QStringLiteral("NEV"))->SetAsString(L(e.Nev));
        TDialogScript s;
        QString kijelolt = L("?");
        int lista = -1;
        s.ExpectForm(L("TAddKtgForm"), [&](TForm* f) {
            auto* d = static_cast<TAddKtgForm*>(f);
            kijelolt = d->edNev->LineEdit()->selectedText();
            lista = d->MuveletSource->DataSet() ? d->MuveletSource->DataSet()->RecordCount() : -1;
            return e.Gomb;
        });
        EXPECT_EQ(AddKtg::EgyebMuvelet(&FSor), e.Gomb == mrOk);
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        EXPECT_EQ(kijelolt, L(e.Kijelolt));
        EXPECT_EQ(lista, dmKonstansok::KonstansData->Muvelet->RecordCount());
        EXPECT_EQ(lista, 5);
        EXPECT_EQ(FSor.State(), dsInsert) << "neither posted nor cancelled";
        FSor.Cancel();
    }
}

}  // namespace

}  // namespace test_addktg
