// Machine extras of a roll part and its converting machine, the paper
// variants of a roll-fed part and a partner's roll defaults, on the test
// server.

#include "costing/editor/setpapir.h"
#include "costing/engine/gyekdatamodule.h"
#include "costing/parts/papirmutacio.h"
#include "costing/parts/partnerteknyom.h"
#include "costing/parts/plopapir.h"
#include "costing/parts/settpap.h"
#include "costing/parts/tekfelgep.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "platform/core/datetime.h"
#include "platform/core/exceptions.h"
#include "platform/core/sysutils.h"
#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"
#include "platform/editors/editors.h"
#include "platform/grid/cxgrid.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/forms.h"
#include "platform/report/qrprinter.h"
#include "ui/tervixqrprevform.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include "tests/costing/engine/kalkdbsuite.h"
#include "tests/costing/engine/kalkgolden.h"
#include "tests/support/globalscopes.h"
#include "tests/support/printlayout.h"
#include "tests/support/qtprinters.h"
#include "ui/mtetel.h"

#include <gtest/gtest.h>

#include <memory>
#include "hooks/interfaceshooks.h"
#include "hooks/stockitemshooks.h"

namespace test_tekfelgep {

namespace {

using TekFelGepTag::TExtra;
using TekFelGepTag::TGepExtrak;
using TekFelGepTag::TTekFelGep;

// Presses 910 (extras 3 and 7) and 911 (extra 3); converting machines 920
// and 921 of technology 62; product type 1 configures 920 with extras 7 and
// 3, type 2 the press 910 (another technology).
const char* const CTorzs = R"SQL(
insert into gep (kod, nev, techkod) values (910, 'Flexo 1', 40), (911, 'Flexo 2', 40), (920, 'Csévélő', 62),
  (921, 'Vágó', 62);
insert into flxgepktg (gep, extrakod) values (910, 3), (910, 7), (911, 3), (920, 3), (920, 7);
insert into tervixszotar (kod, szuro, nev) values (3, 'flxextra', 'Lakkozás'), (7, 'flxextra', 'Stancolás'),
  (11, 'flxextrakonf', 'Csomagolás');
insert into termektipus (tertip_kod, tertip_nev, tertip_konfgep, tertip_extralista) values
  (1, 'Címke', 920, E'7\n\n 3 \n'), (2, 'Más', 910, '3');
insert into munka (kod, ajanlat, taska, cim, pld) values (9400, 1, -1, 'extrák', 1000);
insert into tag (kod, munka, tipus, techkod, oldal, db, papiry, papirsuly, papirnev, papirar, fotojel, tekmod2)
  values (94001, 9400, 1, 10, 1, 1, 600, 80, 'Ofszet', 900, 'X', 'B');
insert into partner (code, company, tekmod, fotojel, dudakod, dudakulso, par_tekpld) values
  (77, 'Vevő', 'A', '', 3, 120, 500), (78, 'Másik', '', '', 0, 0, 250);
)SQL";

class TekFelGep : public kalkteszt::KalkDbSuite {
public:
    static void SetUpTestSuite()
    {
        KalkDbSuite::SetUpTestSuite();
        Db().Exec(QString::fromUtf8(CTorzs));
        IrasSzamlalo({QStringLiteral("taggepktg")});
        TervixCommonTools::Nyomda.MeretValto = 1000;
        GetGyekData();
    }
    static void TearDownTestSuite()
    {
        kalkteszt::MotorLeallitas();
        KalkDbSuite::TearDownTestSuite();
    }

protected:
    void SetUp() override { Db().Exec(QStringLiteral("delete from taggepktg; delete from tekfeltag; delete from tagpapir")); }
    static QStringList Extrak(int Kulcs)
    {
        return Db().QueryRows(QStringLiteral("select extrakod from taggepktg where tag=%1 order by kod").arg(Kulcs));
    }
    static QStringList Nevek(const QVector<TExtra>& L)
    {
        QStringList r;
        for (const TExtra& e : L)
            r << e.Nev + (e.Van ? QStringLiteral("+") : QString());
        return r;
    }
    static std::unique_ptr<TTervixQuery> TagSor()
    {
        std::unique_ptr<TTervixQuery> t(
            CreateTervixQuery(nullptr, QStringLiteral("select * from tag where kod=94001"), true, QStringLiteral("kod")));
        t->Open();
        return t;
    }
};

// The shown ticks replace the part's rows; untouched, nothing is written;
// unticking all deletes them and inserts nothing.
TEST_F(TekFelGep, TheShownTicksReplaceThePartsExtras)
{
    TGepExtrak e(QStringLiteral("flxextra"));
    e.Betoltes(94001);
    e.GepBeallitas(QStringLiteral("x3x,x7x"));
    EXPECT_EQ(Nevek(e.Lathatok()), QStringList({"Lakkozás", "Stancolás"}));
    const int elotte = Irasok();
    e.SaveExtrak();
    EXPECT_EQ(Irasok(), elotte) << "an untouched list writes nothing";
    e.Jeloles(3, true);
    e.Jeloles(7, true);
    e.SaveExtrak();
    EXPECT_EQ(Extrak(94001), QStringList({"3", "7"}));
    EXPECT_FALSE(e.Valtozott());
    e.Betoltes(94001);
    e.GepBeallitas(QStringLiteral("x3x,x7x"));
    EXPECT_EQ(Nevek(e.Lathatok()), QStringList({"Lakkozás+", "Stancolás+"}));
    e.Jeloles(3, false);
    e.Jeloles(7, false);
    e.SaveExtrak();
    EXPECT_TRUE(Extrak(94001).isEmpty());
    // A machine without extras shows none.
    e.GepBeallitas(QString());
    EXPECT_TRUE(e.Lathatok().isEmpty());
}

// A ticked extra that the newly chosen press does not offer is dropped at
// the save on OK, although no tick was touched.
TEST_F(TekFelGep, AnExtraTheNewPressLacksIsDeletedOnSave)
{
    Db().Exec(QStringLiteral("insert into taggepktg (tag, extrakod) values (94001, 3), (94001, 7)"));
    TGepExtrak e(QStringLiteral("flxextra"));
    e.Betoltes(94001);
    e.GepBeallitas(QStringLiteral("x3x,x7x"));
    EXPECT_FALSE(e.Valtozott());
    e.GepBeallitas(QStringLiteral("x3x"));
    EXPECT_TRUE(e.Valtozott());
    EXPECT_EQ(Nevek(e.Lathatok()), QStringList({"Lakkozás+"}));
    e.SaveExtrak();
    EXPECT_EQ(Extrak(94001), QStringList({"3"}));
}

// The delete and the insert are one transaction: a refused insert keeps
// the extras the part had.
TEST_F(TekFelGep, ARefusedInsertKeepsThePartsExtras)
{
    Db().Exec(QStringLiteral(
        "insert into taggepktg (tag, extrakod) values (94001, 3);"
        "create function test_nem7() returns trigger language plpgsql as"
        " $$ begin if new.extrakod = 7 then raise exception 'nem'; end if; return new; end $$;"
        "create trigger tr_nem7 before insert on taggepktg for each row execute function test_nem7();"));
    TGepExtrak e(QStringLiteral("flxextra"));
    e.Betoltes(94001);
    e.GepBeallitas(QStringLiteral("x3x,x7x"));
    e.Jeloles(7, true);
    EXPECT_THROW(e.SaveExtrak(), std::exception);
    Db().Exec(QStringLiteral("drop trigger tr_nem7 on taggepktg; drop function test_nem7()"));
    EXPECT_EQ(Extrak(94001), QStringList({"3"}));
}

// The converting machine: the product type's machine with its extras in
// one go, removed with its extras after the question; a type configuring a
// machine of another technology gives the first machine without extras.
TEST_F(TekFelGep, TheConvertingMachineComesWithTheProductTypesExtras)
{
    TTekFelGep g(62, QStringLiteral("flxextra"));
    int valtozott = 0;
    g.TekFelGepValtozott = [&] { ++valtozott; };
    g.SetTekfelgep(94001);
    EXPECT_FALSE(g.VanGep());
    EXPECT_EQ(g.GombFelirat(), QStringLiteral("Gép hozzáadása"));
    g.GepHozzaadas(1);
    EXPECT_EQ(Db().QueryRows(QStringLiteral("select gep from tekfeltag where tag=94001")), QStringList({"920"}));
    EXPECT_EQ(Extrak(-94001), QStringList({"7", "3"}));
    EXPECT_EQ(g.GombFelirat(), QStringLiteral("Gép törlése"));
    EXPECT_EQ(Nevek(g.Extrak().Lathatok()), QStringList({"Lakkozás+", "Stancolás+"}));
    // The other machine offers nothing: both ticks go at the save.
    g.GepValtas(921);
    EXPECT_TRUE(g.Extrak().Lathatok().isEmpty());
    g.SaveExtrak();
    EXPECT_TRUE(Extrak(-94001).isEmpty());
    Db().Exec(QStringLiteral("insert into taggepktg (tag, extrakod) values (-94001, 3)"));
    {
        TDialogScript s;
        s.Expect(QStringLiteral("Valóban törli a gépet?"), QStringLiteral("Nem"), TDialogScript::Exact);
        s.Expect(QStringLiteral("Valóban törli a gépet?"), QStringLiteral("Igen"), TDialogScript::Exact);
        EXPECT_FALSE(g.GepTorles());
        EXPECT_TRUE(g.GepTorles());
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_FALSE(g.VanGep());
    EXPECT_TRUE(Extrak(-94001).isEmpty());
    g.GepHozzaadas(2);
    EXPECT_EQ(Db().QueryRows(QStringLiteral("select gep from tekfeltag where tag=94001")), QStringList({"920"}));
    EXPECT_TRUE(Extrak(-94001).isEmpty());
    EXPECT_EQ(valtozott, 3);
}

// The copies still to give: none while no variant has copies, then the
// part's quantity less theirs; "Maradék" takes the part's paper.
TEST_F(TekFelGep, PaperVariantsTakeTheRemainingCopies)
{
    auto tag = TagSor();
    std::unique_ptr<TTervixQuery> q(PapirMutacio::TagPapirQuery(nullptr));
    PapirMutacio::Nyitas(q.get(), 94001);
    EXPECT_EQ(PapirMutacio::PapirMutacioPldElteres(tag.get()), 0);
    PapirMutacio::Maradek(q.get(), tag.get());
    Db().Exec(QStringLiteral("update tagpapir set pld=400"));
    PapirMutacio::Maradek(q.get(), tag.get());
    EXPECT_EQ(Db().QueryRows(QStringLiteral("select concat_ws('|', pld, papirnev, papirsuly, papiry, papirar) from tagpapir order by kod")),
              QStringList({"400|Ofszet|80|600|900", "600|Ofszet|80|600|900"}));
    // A cancelled picker leaves no variant.
    PapirMutacio::TekPapirValasztasProc = [](TDataSet*, bool) { return false; };
    EXPECT_FALSE(PapirMutacio::UjVagyModositas(q.get(), tag.get(), false));
    PapirMutacio::TekPapirValasztasProc = nullptr;
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select count(*) from tagpapir")), QStringLiteral("2"));
}

// "Végére" moves the current variant last in one statement; on an empty
// list it does nothing.
TEST_F(TekFelGep, VegereMovesTheVariantLastWithoutDoublingIt)
{
    std::unique_ptr<TTervixQuery> q(PapirMutacio::TagPapirQuery(nullptr));
    PapirMutacio::Nyitas(q.get(), 94001);
    PapirMutacio::Vegere(q.get());
    Db().Exec(QStringLiteral("insert into tagpapir (tag, papirnev) values (94001, 'A'), (94001, 'B'), (94001, 'C')"));
    PapirMutacio::Nyitas(q.get(), 94001);
    PapirMutacio::Vegere(q.get());
    EXPECT_EQ(q->FieldByName(QStringLiteral("papirnev"))->AsString(), QStringLiteral("A"));
    EXPECT_EQ(Db().QueryRows(QStringLiteral("select papirnev from tagpapir where tag=94001 order by kod")),
              QStringList({"B", "C", "A"}));
}

// The stock calculator: kilograms to sheets less the press's spoilage, and
// to copies by products per sheet or by forms.
TEST_F(TekFelGep, TheStockCalculatorTurnsKilogramsIntoSheetsAndCopies)
{
    Db().Exec(QStringLiteral("insert into tagpapir (tag, papirx, papiry, papirsuly, nhozalek, khozalek) values"
                             " (94001, 500, 600, 80, 50, 16), (94001, 0, 600, 80, 0, 0)"));
    std::unique_ptr<TTervixQuery> q(PapirMutacio::TagPapirQuery(nullptr));
    PapirMutacio::Nyitas(q.get(), 94001);
    struct TEset {
        const char* Nev;
        const char* Kg;
        bool Masodik;
        int Termek, Forma;
        const char* Hiba;
        qint64 Iv, Pld;
    } esetek[] = {
        // 100 kg at 0.024 kg a sheet: 4166 sheets, 100 spoilt: 4066, net 4000
        {"products per sheet", "100", false, 4, 2, "", 4066, 16000},
        {"by forms", "100", false, 1, 2, "", 4066, 2000},
        {"too little for the spoilage", "1", false, 1, 1, "", -58, 0},
        {"not a number", "sok", false, 1, 1, "Érvénytelen mennyiség!", 0, 0},
        {"no width", "100", true, 1, 1, "Érvénytelen érték: Papír méret", 0, 0},
        {"no forms", "100", false, 1, 0, "Érvénytelen érték: Formaszám", 0, 0},
    };
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.Nev);
        e.Masodik ? q->Last() : q->First();
        const auto r = PapirMutacio::PapirMutacioSzamolas(QString::fromUtf8(e.Kg), q.get(), 100, e.Termek, e.Forma);
        EXPECT_EQ(r.Hiba, QString::fromUtf8(e.Hiba));
        EXPECT_EQ(r.Ivszam, e.Iv);
        EXPECT_EQ(r.Pld, e.Pld);
    }
}

// "Beállít": the partner's defaults after the question; a diameter wins
// over copies per roll, empty texts leave the part's. A new roll part
// takes two pages, "-" and "?" before the partner's defaults.
TEST_F(TekFelGep, PartnerDefaultsGoIntoThePart)
{
    auto tag = TagSor();
    {
        TPartnerTekNyomForm f;
        ASSERT_TRUE(f.Kotes(77, tag.get()));
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Tekercs nyomtatás beállítások"));
        TDialogScript s;
        s.Expect(QStringLiteral("Valóban felülírja a tag beállításait?"), QStringLiteral("Igen"), TDialogScript::Exact);
        f.BeallitClick();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    const auto sz = [&](const char* m) { return tag->FieldByName(QLatin1String(m))->AsString(); };
    EXPECT_EQ(QStringList({sz("tekmod2"), sz("fotojel"), sz("dudakod"), sz("tekmennytipus"), sz("tekmennyiseg")}),
              QStringList({"A", "X", "3", "2", "120"}));
    tag->Cancel();
    PartnerTekNyom::TekercsesTagAlapertekek(tag.get(), 78);
    EXPECT_EQ(QStringList({sz("oldal"), sz("fotojel"), sz("papirnev"), sz("tekmod2"), sz("tekmennytipus"),
                           sz("tekmennyiseg")}),
              QStringList({"2", "-", "?", "B", "1", "250"}));
    tag->Cancel();
    {
        TDialogScript s;
        s.Expect(QStringLiteral("A partner nem található!"), QStringLiteral("OK"), TDialogScript::Exact);
        EXPECT_FALSE(PartnerTekNyom::PartnerTekNyomBeallitas(999, tag.get()));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
}

// The roll picker: in mode 0 each row the list moves to is copied with its
// roll data; in mode 1 nothing until "Választ", which copies and closes;
// the sheeting variant hides the roll data and prices per kg while shown;
// "Hozott anyag" twice prefixes the name once.
TEST_F(TekFelGep, TheRollPickerCopiesOnMovesOrOnlyFromValaszt)
{
    Db().Exec(QStringLiteral(
        "insert into plopapir (nev, suly, x, ar, festekmod, befuzes, selejt, tekercs, volumen) values"
        " ('Molinó', 440, 3200, 1.2, 1.1, 2, 3, 50, 0.4), ('Vinyl', 100, 1370, 2.5, 1, 1, 0, 30, 0.1)"));
    auto tag = TagSor();
    tag->Edit();
    const auto sz = [&](const char* m) { return tag->FieldByName(QLatin1String(m))->AsString(); };
    const auto ugras = [](TForm* f, const char* Nev) {
        return qobject_cast<TSetNFPapForm*>(f)->Valaszto()->Lista()->Locate(QStringLiteral("nev"), QString::fromUtf8(Nev));
    };
    TSetNFPapForm* p = SetNFPap::GetSetNFPapForm();
    {
        TDialogScript s;
        s.ExpectForm(QStringLiteral("TSetNFPapForm"), [&](TForm* f) {
            EXPECT_TRUE(ugras(f, "Vinyl"));
            return TModalResult(mrOk);
        });
        EXPECT_TRUE(p->SetNFPapir(tag.get(), nullptr, 0));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(QStringList({sz("papirnev"), sz("papirsuly"), sz("papirar"), sz("vagottx"), sz("tekercs"), sz("befuzes")}),
              QStringList({"Vinyl", "100", "2,5", "1370", "30", "1"}));
    {
        TDialogScript s;
        s.ExpectForm(QStringLiteral("TSetNFPapForm"), [&](TForm* f) {
            EXPECT_TRUE(ugras(f, "Molinó"));
            EXPECT_EQ(sz("papirnev"), QStringLiteral("Vinyl")) << "mode 1 copies nothing on a move";
            qobject_cast<TSetNFPapForm*>(f)->ValasztClick();
            return f->ModalResult();
        });
        EXPECT_TRUE(p->SetNFPapir(tag.get(), nullptr, 1));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(QStringList({sz("papirnev"), sz("papirsuly"), sz("selejt"), sz("volumen")}),
              QStringList({"Molinó", "440", "3", "0,4"}));
    {
        TDialogScript s;
        s.ExpectForm(QStringLiteral("TSetNFPapForm"), [&](TForm* f) {
            auto* n = qobject_cast<TSetNFPapForm*>(f);
            EXPECT_TRUE(n->grpTekercs->isHidden());
            EXPECT_EQ(n->lblAr->text(), QStringLiteral("Ft/kg"));
            n->HozottAnyagClick();
            n->HozottAnyagClick();
            return TModalResult(mrCancel);
        });
        EXPECT_FALSE(p->SetIvesitesPapir(tag.get(), 1));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_FALSE(p->grpTekercs->isHidden());
    EXPECT_EQ(p->lblAr->text(), QStringLiteral("Ft/m2"));
    EXPECT_EQ(sz("papirnev"), QStringLiteral("Hozott Molinó"));
    EXPECT_EQ(sz("papirar"), QStringLiteral("0"));
    tag->Cancel();
}

// The variants dialog on a part without fixed spoilage: the spoilage edits
// are shaded, the list shows the part's variants with their weight; the
// calculator refuses a quantity that is not a number.
TEST_F(TekFelGep, TheVariantsDialogShowsTheWeightsAndTheCalculatorRefusesText)
{
    Db().Exec(QStringLiteral("insert into tagpapir (tag, papirnev, papirx, papiry, papirsuly, niv, nhozalek, khozalek)"
                             " values (94001, 'A', 500, 600, 80, 1000, 50, 50)"));
    auto tag = TagSor();
    TPapirMutacioForm f;
    f.Kotes(tag.get());
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Papír mutációk"));
    EXPECT_FALSE(f.findChild<QWidget*>(QStringLiteral("edNhozalek"))->isEnabled());
    ASSERT_EQ(f.TagPapir->RecordCount(), 1);
    EXPECT_EQ(f.TagPapir->FieldByName(QStringLiteral("papirkg"))->AsFloat(), 27) << "⌈1100 × 0.5 × 0.6 × 0.08⌉";
    TPapirMutacio2Form k;
    k.Kotes(tag.get(), f.TagPapir);
    k.edMennyiseg->setText(QStringLiteral("sok"));
    TDialogScript s;
    s.Expect(QStringLiteral("Érvénytelen mennyiség!"), QStringLiteral("OK"), TDialogScript::Exact);
    k.SzamolClick();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_TRUE(k.lblIvszam->text().isEmpty());
}

// The panel: only the add button without a machine; added, the group
// shows the machine and the product type's extras ticked; an untick saved
// leaves the other extra.
TEST_F(TekFelGep, ThePanelShowsTheMachineAndTicksItsExtras)
{
    TdmTekFelGep f(62, QStringLiteral("flxextra"), QStringLiteral("Tekercses feldolgozás"));
    f.SetTekfelgep(94001, 1);
    EXPECT_TRUE(f.grpGep->isHidden());
    EXPECT_EQ(f.btnGep->text(), QStringLiteral("Gép hozzáadása"));
    f.GepClick();
    EXPECT_FALSE(f.grpGep->isHidden());
    EXPECT_EQ(f.btnGep->text(), QStringLiteral("Gép törlése"));
    EXPECT_EQ(f.cbGep->currentText(), QStringLiteral("Csévélő"));
    ASSERT_EQ(f.lstExtrak->count(), 2);
    EXPECT_EQ(f.lstExtrak->item(0)->text(), QStringLiteral("Lakkozás"));
    EXPECT_EQ(f.lstExtrak->item(0)->checkState(), Qt::Checked);
    f.lstExtrak->item(0)->setCheckState(Qt::Unchecked);
    f.SaveExtrak();
    EXPECT_EQ(Extrak(-94001), QStringList({"7"}));
}

// The plotter picker in mode 0 copies the first row as it opens; a part
// row without the ink modifier hides its edit and takes the rest.
TEST_F(TekFelGep, ThePlotterPickerCopiesAndHidesTheInkModifierThePartLacks)
{
    Db().Exec(QStringLiteral("insert into plopapir (nev, suly, x, ar, festekmod) values ('Fotópapír', 200, 914, 3.5, 1.3)"));
    for (const bool festekmod : {true, false}) {
        SCOPED_TRACE(festekmod);
        std::unique_ptr<TTervixQuery> t(CreateTervixQuery(
            nullptr,
            QStringLiteral("select kod, papirnev, papirsuly, papirar, vagottx%1 from tag where kod=94001")
                .arg(festekmod ? QStringLiteral(", festekmod") : QString()),
            true, QStringLiteral("kod")));
        t->Open();
        t->Edit();
        TSetPPapForm* p = SetPPap::GetSetPPapForm();
        EXPECT_EQ(p->windowTitle(), QStringLiteral("Nyomathordozó"));
        bool rejtett = false;
        TDialogScript s;
        s.ExpectForm(QStringLiteral("TSetPPapForm"), [&](TForm* f) {
            rejtett = f->findChild<QWidget*>(QStringLiteral("edFestekmod"))->isHidden();
            EXPECT_EQ(f->findChild<QLabel*>(QStringLiteral("lblMeretEgyseg"))->text(), QStringLiteral("mm"));
            return TModalResult(mrOk);
        });
        EXPECT_TRUE(p->SetPlotterPapir(t.get(), 0));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        EXPECT_EQ(rejtett, !festekmod);
        QStringList v;
        for (const QString& n : t->FieldNames().mid(1))
            v << t->FieldByName(n)->AsString();
        EXPECT_EQ(v, festekmod ? QStringList({"Fotópapír", "200", "3,5", "914", "1,3"})
                               : QStringList({"Fotópapír", "200", "3,5", "914"}));
        t->Cancel();
    }
    Db().Exec(QStringLiteral("delete from plopapir"));
}

// The roll master: a new material asks its name and starts with a
// threading charge of 1; a copy keeps every column but the key; the price
// label by installation.
TEST_F(TekFelGep, TheRollMasterStartsANewMaterialWithOneThreadingAndCopies)
{
    {
        std::unique_ptr<TNFPapTorzsForm, TFormDeleter> f(CreateForm<TNFPapTorzsForm>(nullptr));
        f->Megnyitas();
        TDialogScript s;
        s.ExpectForm(QStringLiteral("TMTetelForm"), [](TForm* m) {
            qobject_cast<TMTetelForm*>(m)->DBEdit1->SetEditingText(QStringLiteral("Háló"));
            return TModalResult(mrOk);
        });
        ASSERT_TRUE(f->UjSor());
        f->qTorzs->FieldByName(QStringLiteral("tekercs"))->SetAsFloat(25);
        f->qTorzs->Post();
        EXPECT_TRUE(f->Masolas());
        if (f->qTorzs->State() != dsBrowse)
            f->qTorzs->Post();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(Db().QueryRows(QStringLiteral("select concat_ws('|', nev, befuzes, tekercs) from plopapir order by id")),
              QStringList({"Háló|1|25", "Háló|1|25"}));
    Db().Exec(QStringLiteral("delete from plopapir"));
    for (const auto& [kod, felirat] : {std::pair{0, "Ft/m2"}, std::pair{325, "EUR/m2"}, std::pair{6039, "Ft/kg"}}) {
        SCOPED_TRACE(kod);
        TervixCommonTools::Nyomda.kod = kod;
        std::unique_ptr<TNFPapTorzsForm, TFormDeleter> f(CreateForm<TNFPapTorzsForm>(nullptr));
        EXPECT_EQ(f->findChild<QLabel*>(QStringLiteral("lblAr"))->text(), QString::fromUtf8(felirat));
    }
    TervixCommonTools::Nyomda.kod = 0;
}

// A letter typed in the roll picker's list moves to the first material
// whose name starts with it, in any case, and mode 0 copies it; a letter
// no name starts with leaves the list and the part alone; in mode 1 the
// list moves and the part keeps its material.
TEST_F(TekFelGep, ALetterTypedInTheRollPickerFindsTheFirstMaterialStartingWithIt)
{
    Db().Exec(QStringLiteral("insert into plopapir (nev, suly, x, ar) values ('Alu', 50, 1000, 4),"
                             " ('Molett', 300, 1600, 2), ('molinó', 440, 3200, 1.2), ('Vinyl', 100, 1370, 2.5)"));
    auto tag = TagSor();
    tag->Edit();
    const auto nev = [&] { return tag->FieldByName(QStringLiteral("papirnev"))->AsString(); };
    const auto gepel = [](TSetNFPapForm* n, const char* Betu) {
        auto* racs = n->TableView1->Site()->findChild<QTableView*>();
        ASSERT_TRUE(racs);
        QKeyEvent e(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromUtf8(Betu));
        QCoreApplication::sendEvent(racs, &e);
    };
    const auto sor = [](TSetNFPapForm* n) { return n->Valaszto()->Lista()->FieldByName(QStringLiteral("nev"))->AsString(); };
    TSetNFPapForm* p = SetNFPap::GetSetNFPapForm();
    TDialogScript s;
    s.ExpectForm(QStringLiteral("TSetNFPapForm"), [&](TForm* f) {
        auto* n = qobject_cast<TSetNFPapForm*>(f);
        gepel(n, "V");
        EXPECT_EQ(nev(), QStringLiteral("Vinyl"));
        gepel(n, "m");
        EXPECT_EQ(nev(), QStringLiteral("Molett"));
        gepel(n, "a");
        EXPECT_EQ(nev(), QStringLiteral("Alu"));
        EXPECT_FALSE(n->BetuKereses(QLatin1Char('x')));
        gepel(n, "x");
        EXPECT_EQ(sor(n), QStringLiteral("Alu")) << "a failed search moves nothing";
        EXPECT_EQ(nev(), QStringLiteral("Alu"));
        return TModalResult(mrOk);
    });
    EXPECT_TRUE(p->SetNFPapir(tag.get(), nullptr, 0));
    s.ExpectForm(QStringLiteral("TSetNFPapForm"), [&](TForm* f) {
        auto* n = qobject_cast<TSetNFPapForm*>(f);
        gepel(n, "v");
        EXPECT_EQ(sor(n), QStringLiteral("Vinyl"));
        EXPECT_EQ(nev(), QStringLiteral("Alu")) << "mode 1 copies nothing on a move";
        return TModalResult(mrCancel);
    });
    EXPECT_FALSE(p->SetNFPapir(tag.get(), nullptr, 1));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    tag->Cancel();
    Db().Exec(QStringLiteral("delete from plopapir"));
}

// "Készlet" of the roll picker opens the stock register with nothing
// preselected; the chosen article fills the material with the roll data's
// starting values and its code. At 369 and 5055 a yes opens the outside
// item list and copies nothing; a no takes the article's y as the width
// and its price per conversion factor, and an article without a factor
// keeps its price. A cancelled stock pick changes nothing.
TEST_F(TekFelGep, KeszletTakesTheArticleAndAnArticleWithoutConversionFactorKeepsItsPrice)
{
    TClientDataSet cikk;
    cikk.FieldDefs().Add(QStringLiteral("kod"), ftInteger);
    cikk.FieldDefs().Add(QStringLiteral("nev"), ftString, 40);
    for (const char* n : {"suly", "x", "y", "ubear", "valto", "volumen"})
        cikk.FieldDefs().Add(QString::fromLatin1(n), ftFloat);
    cikk.CreateDataSet();
    struct Eset {
        const char* Nev;
        int Kod;
        const char* Valasz;
        double Valto;
        bool Valasztott;
        int Nav;
        const char* Vart;
    };
    const char* const regi = "Régi|1|9|9|2|3|4|5|x|";
    const Eset esetek[] = {
        {"the article's width and price", 7, nullptr, 2, true, 0, "PE fólia|30|1200|400|1|1|0|0,5|4711|4711"},
        {"the outside item list", 369, "Igen", 2, true, 1, regi},
        {"the width from y, the price per factor", 5055, "Nem", 2, true, 0, "PE fólia|30|600|300|1|1|0|0,5|4711|4711"},
        {"no factor keeps the price", 5055, "Nem", 0, true, 0, "PE fólia|30|1200|300|1|1|0|0,5|4711|4711"},
        {"a cancelled pick", 7, nullptr, 2, false, 0, regi},
    };
    int nav = 0;
    InterfacesHooks.NAVCikktorzsProc = [&] { ++nav; };
    SetPapir::TKeszletKereses kereses;
    bool valasztott = true;
    StockItemsHooks.KeszletCikkValasztasProc = [&](const SetPapir::TKeszletKereses& k,
                                             const std::function<void(const TDataSet&)>& v) {
        kereses = k;
        if (valasztott)
            v(cikk);
        return valasztott;
    };
    TSetNFPapForm* p = SetNFPap::GetSetNFPapForm();
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.Nev);
        tvxtest::TInstallationScope nyomda{e.Kod};
        cikk.EmptyDataSet();
        cikk.Append();
        cikk.FieldByName(QStringLiteral("kod"))->SetAsInteger(4711);
        cikk.FieldByName(QStringLiteral("nev"))->SetAsString(QStringLiteral("PE fólia"));
        for (const auto& [m, v] : std::initializer_list<std::pair<const char*, double>>{
                 {"suly", 30.0}, {"x", 400.0}, {"y", 300.0}, {"ubear", 1200.0}, {"valto", e.Valto}, {"volumen", 0.5}})
            cikk.FieldByName(QLatin1String(m))->SetAsFloat(v);
        cikk.Post();
        Db().Exec(QStringLiteral("update tag set papirnev='Régi', papirsuly=1, papirar=9, vagottx=9, festekmod=2,"
                                 " befuzes=3, selejt=4, volumen=5, papirkod='x', cikkkod=null where kod=94001"));
        auto tag = TagSor();
        tag->Edit();
        nav = 0;
        kereses = SetPapir::TKeszletKereses{};
        kereses.Cikkkod = 0;
        valasztott = e.Valasztott;
        TDialogScript s;
        s.ExpectForm(QStringLiteral("TSetNFPapForm"), [&](TForm* f) {
            qobject_cast<TSetNFPapForm*>(f)->KeszletClick();
            return TModalResult(mrOk);
        });
        if (e.Valasz)
            s.Expect(QStringLiteral("NAV cikktörzs nyíljon meg?"), QString::fromUtf8(e.Valasz), TDialogScript::Exact);
        EXPECT_TRUE(p->SetNFPapir(tag.get(), nullptr, 1));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        QStringList v;
        for (const char* m : {"papirnev", "papirsuly", "papirar", "vagottx", "festekmod", "befuzes", "selejt", "volumen",
                              "papirkod", "cikkkod"})
            v << tag->FieldByName(QLatin1String(m))->AsString();
        EXPECT_EQ(v.join(QLatin1Char('|')), QString::fromUtf8(e.Vart));
        EXPECT_EQ(nav, e.Nav);
        if (!e.Nav) {
            EXPECT_EQ(kereses.Cikkkod, -1) << "nothing preselected";
            EXPECT_EQ(kereses.Nev, QString());
            EXPECT_EQ(kereses.X, 0);
            EXPECT_EQ(kereses.Suly, 0);
        }
        tag->Cancel();
    }
    StockItemsHooks.KeszletCikkValasztasProc = nullptr;
    InterfacesHooks.NAVCikktorzsProc = nullptr;
}

// "Nyomtatás" of the plotter master previews one line per material with
// its units and the date it was printed, and leaves the master on its
// row; the roll master has no printed list. The size unit follows the
// installation's.
TEST_F(TekFelGep, ThePlotterMasterPrintsItsMaterialsWithTheDate)
{
    // a name as long as the column holds, and a price, weight and width of
    // their most digits
    const QString hosszu = QStringLiteral("Öntapadós PVC fólia, fényes, fehér, szürke ragasztóval, "
                                          "kültéri, 5 év UV-állóság, 1370 mm tekercsben");
    Db().Exec(QStringLiteral("insert into plopapir (nev, suly, x, ar) values ('Fotópapír', 200, 914, 3.5),"
                             " ('Banner', 510, 3200, 1.25), ('%1', 12345, 13700.5, 12345.75)").arg(hosszu));
    TervixQRPrevForm::Initialization();
    {
        std::unique_ptr<TPPapTorzsForm, TFormDeleter> f(CreateForm<TPPapTorzsForm>(nullptr));
        f->Megnyitas();
        EXPECT_FALSE(f->btnNyomtatas->isHidden());
        EXPECT_EQ(f->findChild<QLabel*>(QStringLiteral("lblMeretEgyseg"))->text(), QStringLiteral("mm"));
        ASSERT_TRUE(f->qTorzs->Locate(QStringLiteral("nev"), QStringLiteral("Fotópapír")));
        int oldalak = 0;
        QString lap;
        QStringList hibak;
        TDialogScript s;
        s.ExpectForm(QStringLiteral("Tfrm_NyomtatasiKep"), [&](TForm* w) {
            auto* n = qobject_cast<Tfrm_NyomtatasiKep*>(w);
            oldalak = n->FQRPrinter->PageCount();
            lap = n->FQRPrinter->GetPage(1).PlainText();
            hibak = tvxtest::PageLayoutFaults(n->FQRPrinter->Pages());
            return TModalResult(mrOk);
        });
        f->btnNyomtatas->click();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        EXPECT_EQ(oldalak, 1);
        EXPECT_EQ(hibak.join(u'\n').toStdString(), "");
        for (const QString& t : {QStringLiteral("Kalkulációs anyagok - plotter anyagok"), QStringLiteral("Banner"),
                                 QStringLiteral("1,25 Ft/m2"), QStringLiteral("510 g/m2"), QStringLiteral("3200 mm"),
                                 QStringLiteral("Fotópapír"), QStringLiteral("3,5 Ft/m2"), QStringLiteral("200 g/m2"),
                                 QStringLiteral("914 mm"), QStringLiteral("Nyomtatva: ") + DateToStr(Now())})
            EXPECT_TRUE(lap.contains(t)) << t.toStdString() << "\n" << lap.toStdString();
        EXPECT_LT(lap.indexOf(QStringLiteral("Banner")), lap.indexOf(QStringLiteral("Fotópapír"))) << "by name";
        EXPECT_EQ(f->qTorzs->FieldByName(QStringLiteral("nev"))->AsString(), QStringLiteral("Fotópapír"));
    }
    {
        std::unique_ptr<TNFPapTorzsForm, TFormDeleter> f(CreateForm<TNFPapTorzsForm>(nullptr));
        EXPECT_TRUE(f->btnNyomtatas->isHidden());
    }
    {
        const QString regi = TervixCommonTools::MeretEgyseg;
        TervixCommonTools::MeretEgyseg = QStringLiteral("cm");
        std::unique_ptr<TPPapTorzsForm, TFormDeleter> f(CreateForm<TPPapTorzsForm>(nullptr));
        EXPECT_EQ(f->findChild<QLabel*>(QStringLiteral("lblMeretEgyseg"))->text(), QStringLiteral("cm"));
        TervixCommonTools::MeretEgyseg = regi;
    }
    TervixQRPrevForm::Finalization();
    Db().Exec(QStringLiteral("delete from plopapir"));
}

}  // namespace

}  // namespace test_tekfelgep
