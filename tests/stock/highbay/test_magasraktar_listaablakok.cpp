// The putaway and retrieval list windows on the test server: their columns,
// the operations on several selected rows, the row styles.

#include "stock/highbay/magasraktardatamodule.h"
#include "stock/highbay/magasraktarlistak.h"
#include "tests/stock/highbay/magasraktarfixture.h"

#include "framework/tervixquery.h"
#include "platform/db/fields.h"
#include "platform/editors/editors.h"
#include "platform/grid/cxgrid.h"
#include "platform/gui/dialogs.h"
#include "ui/frmgetvalue.h"
#include "ui/frmtervixsqlfuttatas.h"

#include <QAction>
#include <QMenu>

#include <gtest/gtest.h>

#include "platform/core/utf8.h"
#include <functional>
#include <memory>

namespace test_magasraktar_listaablakok {

namespace {

namespace MRL = MagasRaktarListak;

class MagasRaktarListaAblakok : public tvxtest::MagasRaktarSuite {
protected:
    void SetUp() override
    {
        tvxtest::MagasRaktarSuite::SetUp();
        Db().Exec(
            L("insert into mrmozgasterv (kod, aktiv, betarolas, mrraktar, mrcikk, csomagkod, csomagszam, cikkszam,"
              " mrrakhely, rakhelynev, sos_mozgas, attarol_raktarba) values"
              " (1, true, false, 1, 100, 10, 'CS10', 'P-100', 1, 'A01', false, null),"
              " (2, true, false, 1, 300, 31, 'KCS31', 'K-30', 1, 'A01', true, 3),"
              " (3, true, false, 1, 200, 20, '20', 'T-7', 2, 'B01', null, null),"
              " (4, true, true, 3, 100, 12, 'CS12', 'P-100', null, null, false, null)"));
    }
    // The list window comes next: the first aSorok rows are selected and the operation
    // of that caption runs in it (after aElotte); the dialogs it shows are
    // the entries added to the script after this one.
    static void Ablakban(TDialogScript& s, const char* aCaption, int aSorok,
                         const std::function<void()>& aElotte = nullptr)
    {
        s.ExpectForm(QStringLiteral("TTervixSQLFuttatasForm"), [aCaption, aSorok, aElotte](TForm* d) {
            auto* f = qobject_cast<TTervixSQLFuttatasForm*>(d);
            QList<int> sorok;
            for (int i = 0; i < aSorok; ++i)
                sorok << i;
            f->TableView1->Controller()->SelectRecords(sorok);
            if (aElotte)
                aElotte();
            int talalt = 0;
            for (QAction* a : f->pmActions->actions())
                if (a->text() == QString::fromUtf8(aCaption)) {
                    ++talalt;
                    a->trigger();
                }
            EXPECT_EQ(talalt, 1) << aCaption;
            return TModalResult(mrCancel);
        });
    }
};

TEST_F(MagasRaktarListaAblakok, ListsShowTheOpenPlansOfTheirKind)
{
    Tarol(1, 10, 100, 1, 1000, 400);
    Db().Exec(L("update mrrakhely set kategoria = 5 where kod = 1"));
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, MRL::MozgasTervListaSQL(false)));
    q->Open();
    QStringList sorok;
    for (; !q->Eof(); q->Next())
        sorok << q->FieldByName(L("csomagszam"))->AsString() + L("|") + q->FieldByName(L("cikknev"))->AsString()
                     + L("|") + q->FieldByName(L("mennyiseg"))->AsString() + L("|")
                     + q->FieldByName(L("atraktarba"))->AsString() + L("|") + q->FieldByName(L("blokknev"))->AsString()
                     + L("|") + q->FieldByName(L("rakhelyhiba"))->AsString() + L("|")
                     + q->FieldByName(L("forgasisebessegnev"))->AsString() + L("|")
                     + (q->FindField(L("fifo_sorrend")) ? L("fifo") : L("-"));
    EXPECT_EQ(sorok.join(L("\n")).toStdString(), "CS10|Ofszet|500||FŐBLOK|Kategória, |Normál|fifo\n"
                                                 "KCS31|Doboz|40|Második|FŐBLOK||Normál|fifo\n"
                                                 "20|T-7/Plakát|67||FŐBLOK||Normál|fifo");
    tvxtest::TInstallationScope masik(7);
    q.reset(CreateTervixQuery(nullptr, MRL::MozgasTervListaSQL(true)));
    q->Open();
    EXPECT_EQ(q->RecordCount(), 1);
    EXPECT_EQ(q->FieldByName(L("raktarnev"))->AsString(), L("Második"));
    EXPECT_EQ(q->FindField(L("fifo_sorrend")), nullptr);
    EXPECT_EQ(q->FindField(L("atraktarba")), nullptr);
}

// Removing three selected rows when the second has no open plan any more:
// the first is removed, the third untouched, the failure shown.
TEST_F(MagasRaktarListaAblakok, RemovalStopsAtTheFirstFailure)
{
    TDialogScript s;
    Ablakban(s, "Listából töröl", 3, [] { Db().Exec(L("update mrmozgasterv set aktiv = false where kod = 2")); });
    s.ExpectForm(QStringLiteral("Tfrm_GetValue"), [](TForm* d) {
        qobject_cast<Tfrm_GetValue*>(d)->e_str->SetText(L("Visszavont kiutalás"));
        return TModalResult(mrOk);
    });
    s.Expect(L("Mind a(z) 3 elemet törölni kívánja?"), L("Igen"), TDialogScript::Exact);
    s.Expect(L("A törlés nem sikerült!"), L("OK"), TDialogScript::Exact);
    MRL::mrKitarolasiLista(nullptr);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(Sorok(L("select kod || '|' || aktiv || '|' || coalesce(x_cls_comm, '-') from mrmozgasterv order by kod")),
              "1|false|Visszavont kiutalás\n2|false|-\n3|true|-\n4|true|-");
}

TEST_F(MagasRaktarListaAblakok, UrgencyToggledForTheSelectedRows)
{
    for (const char* vart : {"t\nf\nt", "f\nt\nf"}) {
        TDialogScript s;
        Ablakban(s, "Kijelölt elem SOS (ki/be)", 3);
        s.Expect(L("Mind a(z) 3 elemet módosítja?"), L("Igen"), TDialogScript::Exact);
        MRL::mrKitarolasiLista(nullptr);
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        EXPECT_EQ(Sorok(L("select sos_mozgas from mrmozgasterv where not betarolas order by kod")), vart);
    }
}

// Several plans sent to another store: one question, the picker once.
TEST_F(MagasRaktarListaAblakok, PutawayPlansSentToAnotherStoreTogether)
{
    Db().Exec(L("insert into mrmozgasterv (kod, aktiv, betarolas, mrraktar, mrcikk, csomagkod, csomagszam)"
                " values (5, true, true, 3, 300, 31, 'KCS31')"));
    int valasztas = 0;
    MagasRaktarDatamodule::MagasRaktarValasztas = [&valasztas](int& r) {
        ++valasztas;
        r = 1;
        return true;
    };
    TDialogScript s;
    Ablakban(s, "Más raktárba", 2);
    s.Expect(L("Mind a(z) 2 elemet át ugyanoda kívánja áthelyezni?"), L("Igen"), TDialogScript::Exact);
    s.Expect(L("Kijelölt csomagok célraktára módosítva."), L("OK"), TDialogScript::Exact);
    MRL::mrBetarolasiLista(nullptr);
    MagasRaktarDatamodule::MagasRaktarValasztas = nullptr;
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(valasztas, 1);
    EXPECT_EQ(Sorok(L("select mrraktar from mrmozgasterv where betarolas order by kod")), "1\n1");
    EXPECT_EQ(Db().QueryValue(L("select helykod from cikk_csomag where kod = 12")), L("<Betárolás ide: Automata>"));
}

TEST_F(MagasRaktarListaAblakok, RetrievalRowStyles)
{
    struct Eset {
        const char* Hiba;
        const char* At;
        bool Sos;
        QVariant Fifo;
        bool FifoTelepites;
        const char* Stilus;
    } esetek[] = {
        {"Cikk, ", "Második", true, false, true, "styleKisKitty"},
        {"", "Második", true, false, true, "styleKek"},
        {"", "", true, true, true, "styleNarancs"},
        {"", "", true, false, true, "styleSarga"},
        {"", "", false, QVariant(), true, "styleSarga"},
        {"", "", true, false, false, "styleNarancs"},
        {"", "", false, true, true, ""},
    };
    for (const Eset& e : esetek)
        EXPECT_EQ(MRL::KitarolasiSorStilusa(QString::fromUtf8(e.Hiba), QString::fromUtf8(e.At), e.Sos, e.Fifo,
                                            e.FifoTelepites),
                  QString::fromLatin1(e.Stilus))
            << e.Hiba << e.At << e.Sos;
}

}  // namespace

}  // namespace test_magasraktar_listaablakok
