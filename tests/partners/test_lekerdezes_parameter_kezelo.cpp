// Saved filter sets: every control kind through the encoded state and back,
// dates relative to the day of saving, the document against its golden
// file, the storage in the settings file (pieces of 256 characters, the
// renumbering after a delete, the section per program and form), bad
// states, and the list forms' buttons reaching the dialog.
#include "partners/tervix_lekerdezes_parameter_kezelo.h"

#include "communication/mail/kimenoemailek.h"
#include "framework/tervixlocalappstore.h"
#include "partners/partnerinit.h"
#include "platform/core/exceptions.h"
#include "platform/core/inifile.h"
#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/forms.h"
#include "tests/support/envscope.h"
#include "tests/support/golden.h"
#include "tests/support/qtprinters.h"
#include "ui/frmgetvalue.h"

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "base/kxcrypttools.h"
#include "hooks/partnerhooks.h"

namespace test_lekerdezes_parameter_kezelo {

namespace {

using namespace Tervix_Lekerdezes_Parameter_Kezelo;

// The settings file's folder: one for the program, as the store is made once.
void Beallitasok()
{
    static QTemporaryDir home;
    static tvxtest::TEnvScope config("XDG_CONFIG_HOME", home.path().toUtf8());
}

// A filter panel with one control of each kind.
class TSzuroPanel : public TForm {
public:
    TSzuroPanel()
    {
        setObjectName(QStringLiteral("TesztLista"));
        grp = new QGroupBox(this);
        grp->setObjectName(QStringLiteral("grpSzurok"));
        auto* l = new QVBoxLayout(grp);
        auto add = [&](auto* w, const char* nev) {
            w->setObjectName(QString::fromLatin1(nev));
            l->addWidget(w);
            return w;
        };
        cbDatum = add(new QCheckBox(grp), "cbDatum");
        deTol = add(new TcxDateEdit(grp), "deTol");
        deIg = add(new TcxDateEdit(grp), "deIg");
        seDarab = add(new TcxSpinEdit(grp), "seDarab");
        ceOsszeg = add(new TcxCurrencyEdit(grp), "ceOsszeg");
        edNev = add(new TcxTextEdit(grp), "edNev");
        edUres = add(new TcxTextEdit(grp), "edUres");
        rbA = add(new QRadioButton(grp), "rbA");
        rbB = add(new QRadioButton(grp), "rbB");
        cmbTipus = add(new TcxComboBox(grp), "cmbTipus");
        cmbTipus->SetItems({QStringLiteral("Vevő"), QStringLiteral("Szállító"), QStringLiteral("Mindkettő")});
        clbCimkek = add(new TcxCheckListBox(grp), "clbCimkek");
        clbCimkek->AddItem(QStringLiteral("nincs kód"), 0);
        clbCimkek->AddItem(QStringLiteral("VIP"), 7);
        clbCimkek->AddItem(QStringLiteral("Export"), 12);
        clbCimkek->AddItem(QStringLiteral("Régi"), 30);
        nevtelen = new TcxTextEdit(grp);   // no name: not a field
        l->addWidget(nevtelen);
    }
    TLPK_KeresesParameterek Params() const { return {TLPK_KeresesParameter{QString(), grp}}; }
    QList<TKeresoElem> Elemek() const { return KeresoElemek(Params()); }

    // Every control away from the values Kitoltes sets.
    void Elrontas()
    {
        cbDatum->setChecked(false);
        deTol->SetDate(QDate(2000, 1, 1));
        deIg->SetDate(QDate());
        seDarab->SetValue(0);
        ceOsszeg->SetValue(0);
        edNev->SetText(QStringLiteral("más"));
        edUres->SetText(QStringLiteral("nem üres"));
        rbB->setChecked(true);
        cmbTipus->SetItemIndex(0);
        clbCimkek->SetChecked(3, true);
        clbCimkek->SetChecked(1, false);
    }

    QGroupBox* grp;
    QCheckBox* cbDatum;
    TcxDateEdit *deTol, *deIg;
    TcxSpinEdit* seDarab;
    TcxCurrencyEdit* ceOsszeg;
    TcxTextEdit *edNev, *edUres, *nevtelen;
    QRadioButton *rbA, *rbB;
    TcxComboBox* cmbTipus;
    TcxCheckListBox* clbCimkek;
};

const QDate Mentve(2026, 3, 10);

void Kitoltes(TSzuroPanel& p)
{
    p.cbDatum->setChecked(true);
    p.deTol->SetDate(Mentve.addDays(-1));
    p.deIg->SetDate(Mentve);
    p.seDarab->SetValue(42);
    p.ceOsszeg->SetValue(-1234.5);
    p.edNev->SetText(QStringLiteral("Árvíztűrő <Kft.> & \"társa\""));
    p.edUres->SetEditValue(QVariant());
    p.rbA->setChecked(true);
    p.cmbTipus->SetItemIndex(2);
    p.clbCimkek->SetChecked(0, true);   // no code: not stored
    p.clbCimkek->SetChecked(1, true);
    p.clbCimkek->SetChecked(2, true);
}

QByteArray Dokumentum(const QString& Hex)
{
    QBuffer b;
    b.open(QIODevice::ReadWrite);
    kxcrypttools::HexToStream(Hex, b);
    return b.data();
}

class LekerdezesParameterTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { Beallitasok(); }
    void SetUp() override
    {
        TDialogScript::SetFailureHandler([](const QString& t) { ADD_FAILURE() << t.toStdString(); });
        Ini().EraseSection(Szekcio);
        Ini().UpdateFile();
    }
    void TearDown() override { TDialogScript::SetFailureHandler(nullptr); }
    static TIniFile& Ini() { return *TervixLocalAppStore::GlobalLocalAppStore()->LocalIni(); }
    // The dialog on the panel, as the list forms open it, on day Ma.
    std::unique_ptr<Tfrm_LekerdParamKezeles, TFormDeleter> Dialog(TSzuroPanel& p, const QDate& Ma)
    {
        std::unique_ptr<Tfrm_LekerdParamKezeles, TFormDeleter> f(CreateForm<Tfrm_LekerdParamKezeles>(nullptr));
        f->FKeresoParams = p.Params();
        f->FTeljesSzekcioNev = Szekcio;
        f->Ma = Ma;
        f->Betoltes();
        return f;
    }
    // A new set named Nev through "Mentés".
    static void UjKeszlet(Tfrm_LekerdParamKezeles& f, const QString& Nev)
    {
        TDialogScript script;
        script.ExpectForm(QStringLiteral("Tfrm_GetValue"), [&](TForm* d) {
            auto* g = qobject_cast<Tfrm_GetValue*>(d);
            EXPECT_EQ(g->windowTitle(), QStringLiteral("Lista név"));
            EXPECT_EQ(g->cxLabel1->text(), QStringLiteral("Megnevezés"));
            EXPECT_EQ(g->e_str->MaxLength(), 100);
            g->e_str->SetEditingText(Nev);
            g->b_OK->click();
            return g->ModalResult();
        });
        f.btnMentes->click();
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }
    const QString Szekcio = QStringLiteral("teszt-TesztLista");
};

// Saved with "Dátum:" from yesterday to today, restored a week later as
// from the day before that day to that day; the other kinds as they were,
// the empty edit empty (null), not 0 or "".
TEST_F(LekerdezesParameterTest, EveryControlKindRoundTripsWithRelativeDates)
{
    TSzuroPanel p;
    Kitoltes(p);
    const QString leiro = Kodolas(p.Elemek(), true, Mentve);
    ASSERT_FALSE(leiro.isEmpty());
    p.Elrontas();
    const QDate hasznalat = Mentve.addDays(7);
    Dekodolas(leiro, p.Elemek(), hasznalat);
    EXPECT_TRUE(p.cbDatum->isChecked());
    EXPECT_EQ(p.deTol->Date(), hasznalat.addDays(-1));
    EXPECT_EQ(p.deIg->Date(), hasznalat);
    EXPECT_EQ(p.seDarab->EditValue().toInt(), 42);
    EXPECT_DOUBLE_EQ(p.ceOsszeg->EditValue().toDouble(), -1234.5);
    EXPECT_EQ(p.edNev->EditValue().toString(), QStringLiteral("Árvíztűrő <Kft.> & \"társa\""));
    EXPECT_TRUE(p.edUres->EditValue().isNull());
    EXPECT_TRUE(p.rbA->isChecked());
    EXPECT_FALSE(p.rbB->isChecked());
    EXPECT_EQ(p.cmbTipus->ItemIndex(), 2);
    EXPECT_EQ(p.clbCimkek->CheckedObjects(), (QList<qint64>{7, 12}));

    // Absolute dates stay the days they were.
    Kitoltes(p);
    const QString abszolut = Kodolas(p.Elemek(), false, Mentve);
    p.Elrontas();
    Dekodolas(abszolut, p.Elemek(), Mentve.addDays(30));
    EXPECT_EQ(p.deTol->Date(), Mentve.addDays(-1));
    EXPECT_EQ(p.deIg->Date(), Mentve);
}

// The state is the UTF-8 XML document as upper-case hexadecimal digits.
TEST_F(LekerdezesParameterTest, EncodedStateMatchesTheGoldenDocument)
{
    TSzuroPanel p;
    Kitoltes(p);
    const QString leiro = Kodolas(p.Elemek(), true, Mentve);
    EXPECT_EQ(leiro, leiro.toUpper());
    EXPECT_EQ(leiro.size() % 2, 0);
    tvxtest::ExpectGolden(QStringLiteral("tests/partners/golden/lekerdezes_parameterek.xml"), Dokumentum(leiro));
    EXPECT_EQ(Kodolas({}, true, Mentve), QString()) << "no fields, no state";
}

TEST_F(LekerdezesParameterTest, BadStatesRaiseTheDecodersErrors)
{
    TSzuroPanel p;
    const auto hiba = [&](const QString& leiro) {
        try {
            Dekodolas(leiro, p.Elemek(), Mentve);
        } catch (const Exception& e) {
            return e.Message();
        }
        return QStringLiteral("nincs hiba");
    };
    const auto hex = [](const char* xml) {
        QBuffer b;
        b.setData(QByteArray(xml));
        b.open(QIODevice::ReadOnly);
        return kxcrypttools::StreamToHex(b);
    };
    EXPECT_EQ(hiba(QStringLiteral("3C4")), QStringLiteral("Érvénytelen hexa string érték!"));
    EXPECT_EQ(hiba(QStringLiteral("3CZZ")), QStringLiteral("Érvénytelen hexa string érték!"));
    EXPECT_EQ(hiba(hex("<ELEMEK><MEZOSZAM>1</MEZOSZAM></ELEMEK>")), QStringLiteral("Hiányzó XML tag (név: \"MEZOK\")!"));
    EXPECT_EQ(hiba(hex("<elemek><MEZOSZAM>2</MEZOSZAM><MEZOK><MEZO1 NEV=\".grpSzurok.seDarab\" TIPUS=\"INT\">5</MEZO1>"
                       "</MEZOK></elemek>")),
              QStringLiteral("Hiányzó XML tag (név: \"MEZO2\")!"));
    EXPECT_EQ(p.seDarab->EditValue().toInt(), 5) << "the root is found without regard to case";
    EXPECT_EQ(hiba(hex("<MASIK><MEZOSZAM>1</MEZOSZAM></MASIK>")), QStringLiteral("nincs hiba")) << "another root is ignored";
}

// The dialog closes when it loses the focus, but not to its own messages
// and questions: it shows the error of a set it cannot restore and stays.
TEST_F(LekerdezesParameterTest, DialogStaysOpenWhileItsOwnMessageHasTheFocus)
{
    TSzuroPanel p;
    Ini().WriteInteger(Szekcio, QStringLiteral("NevekSzama"), 1);
    Ini().WriteString(Szekcio, QStringLiteral("Adat_1_1"), QStringLiteral("ABC"));
    auto f = Dialog(p, Mentve);
    f->show();
    TDialogScript script;
    script.Expect(QStringLiteral("Érvénytelen hexa string érték!"), QStringLiteral("OK"));
    f->btnOk->click();
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    EXPECT_TRUE(f->isVisible());
}

// A state over 256 characters is split over Adat_1_1, Adat_1_2, ... and
// read back whole; a set without a name gets one.
TEST_F(LekerdezesParameterTest, LongStateIsSplitInPiecesOf256AndRejoined)
{
    TSzuroPanel p;
    Kitoltes(p);
    const QString leiro = Kodolas(p.Elemek(), true, Mentve);
    ASSERT_GT(leiro.size(), 2 * 256);
    Mentes(Ini(), Szekcio, {TLPK_Keszlet{QStringLiteral("Első"), true, leiro}, TLPK_Keszlet{QString(), false, QString()}});

    TIniFile lemezen(Ini().FileName());
    const int darabok = int((leiro.size() + 255) / 256);
    for (int j = 1; j <= darabok; ++j) {
        const QString d = lemezen.ReadString(Szekcio, QStringLiteral("Adat_1_%1").arg(j), QString());
        EXPECT_EQ(d, leiro.mid((j - 1) * 256, 256)) << j;
    }
    EXPECT_FALSE(lemezen.ValueExists(Szekcio, QStringLiteral("Adat_1_%1").arg(darabok + 1)));
    EXPECT_FALSE(lemezen.ValueExists(Szekcio, QStringLiteral("Adat_2_1")));
    EXPECT_EQ(lemezen.ReadString(Szekcio, QStringLiteral("RelativDatum_1"), QString()), QStringLiteral("1"));

    const QList<TLPK_Keszlet> vissza = Betoltes(lemezen, Szekcio);
    ASSERT_EQ(vissza.size(), 2);
    EXPECT_EQ(vissza[0].Leiro, leiro);
    EXPECT_TRUE(vissza[0].RelativDatum);
    EXPECT_FALSE(vissza[1].RelativDatum);

    // Reading stops at the first missing piece.
    lemezen.DeleteKey(Szekcio, QStringLiteral("Adat_1_2"));
    EXPECT_EQ(Betoltes(lemezen, Szekcio)[0].Leiro, leiro.left(256));
}

// A set stored without a name is shown as "Névtelen" and its own number
// (the number it is stored and renumbered under), not the next one.
TEST_F(LekerdezesParameterTest, UnnamedSetIsNamedByItsOwnNumberNotTheNext)
{
    Mentes(Ini(), Szekcio, {TLPK_Keszlet{QStringLiteral("Első"), false, QString()}, TLPK_Keszlet{QStringLiteral("  "), false, QString()}});
    TSzuroPanel p;
    auto f = Dialog(p, Mentve);
    QStringList sorok;
    for (f->cdsParams->First(); !f->cdsParams->Eof(); f->cdsParams->Next())
        sorok << f->cdsParams->FieldByName("kod")->AsString() + QLatin1Char('|') + f->cdsParams->FieldByName("nev")->AsString();
    EXPECT_EQ(sorok, (QStringList{"1|Első", "2|Névtelen 2"}));
}

// "Mentés" asks a name and stores the panel at once; after deleting the
// first of three sets the others are stored as 1 and 2, the file written
// anew and renamed over the old one, other sections kept.
TEST_F(LekerdezesParameterTest, SavingAndDeletingRenumberAndRewriteTheFileWhole)
{
    Ini().WriteString(QStringLiteral("masik-Lista"), QStringLiteral("NevekSzama"), QStringLiteral("0"));
    TSzuroPanel p;
    Kitoltes(p);
    auto f = Dialog(p, Mentve);
    for (const char* nev : {"Egy", "Kettő", "Három"})
        UjKeszlet(*f, QString::fromUtf8(nev));
    EXPECT_EQ(f->cdsParams->RecordCount(), 3);
    EXPECT_EQ(f->cdsParams->FieldByName("nev")->AsString(), QStringLiteral("Három")) << "the new set is current";

    struct stat elotte {};
    ASSERT_EQ(stat(QFile::encodeName(Ini().FileName()).constData(), &elotte), 0);
    f->cdsParams->First();
    TDialogScript script;
    script.Expect(QStringLiteral("az aktuális tételt"), QStringLiteral("Igen"));
    f->btnTorles->click();
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    struct stat utana {};
    ASSERT_EQ(stat(QFile::encodeName(Ini().FileName()).constData(), &utana), 0);
    EXPECT_NE(elotte.st_ino, utana.st_ino) << "a new file renamed over the old one";

    TIniFile lemezen(Ini().FileName());
    EXPECT_EQ(lemezen.ReadInteger(Szekcio, QStringLiteral("NevekSzama"), -1), 2);
    EXPECT_EQ(lemezen.ReadString(Szekcio, QStringLiteral("Nev_1"), QString()), QStringLiteral("Kettő"));
    EXPECT_EQ(lemezen.ReadString(Szekcio, QStringLiteral("Nev_2"), QString()), QStringLiteral("Három"));
    EXPECT_FALSE(lemezen.ValueExists(Szekcio, QStringLiteral("Nev_3")));
    EXPECT_FALSE(lemezen.ValueExists(Szekcio, QStringLiteral("Adat_3_1")));
    EXPECT_TRUE(lemezen.SectionExists(QStringLiteral("masik-Lista")));
    QStringList kodok;
    for (f->cdsParams->First(); !f->cdsParams->Eof(); f->cdsParams->Next())
        kodok << f->cdsParams->FieldByName("kod")->AsString();
    EXPECT_EQ(kodok, (QStringList{"1", "2"}));
    EXPECT_TRUE(QDir(QFileInfo(Ini().FileName()).path()).entryList({QStringLiteral("*.ini.*")}, QDir::Files | QDir::Hidden).isEmpty());

    // Declining the question deletes nothing.
    script.Expect(QStringLiteral("az aktuális tételt"), QStringLiteral("Nem"));
    f->btnTorles->click();
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    EXPECT_EQ(f->cdsParams->RecordCount(), 2);

    // "Frissítés" stores the panel's present state into the current set; OK
    // restores it into the panel.
    ASSERT_TRUE(f->cdsParams->Locate("nev", QStringLiteral("Kettő")));
    p.seDarab->SetValue(7);
    f->btnFrissites->click();
    p.Elrontas();
    auto g = Dialog(p, Mentve.addDays(2));
    ASSERT_TRUE(g->cdsParams->Locate("nev", QStringLiteral("Kettő")));
    g->show();
    g->btnOk->click();
    EXPECT_EQ(p.seDarab->EditValue().toInt(), 7);
    EXPECT_EQ(p.deIg->Date(), Mentve.addDays(2));
    EXPECT_FALSE(g->isVisible()) << "OK closes the dialog";
}

// One section per program and form: two forms of a class share it unless
// they pass names; the same form in two programs does not.
TEST_F(LekerdezesParameterTest, SectionPerProgramAndForm)
{
    std::unique_ptr<Tfrm_LekerdParamKezeles, TFormDeleter> a(CreateForm<Tfrm_LekerdParamKezeles>(nullptr)),
        b(CreateForm<Tfrm_LekerdParamKezeles>(nullptr));
    QWidget sima;
    struct {
        QString Program;
        QWidget* Form;
        QString Nev;
        QString Szekcio;
    } const esetek[] = {
        {QStringLiteral("/opt/tervix/TervixVendor.exe"), a.get(), QString(), QStringLiteral("TervixVendor-frm_LekerdParamKezeles")},
        {QStringLiteral("/opt/tervix/TervixVendor.exe"), b.get(), QString(), QStringLiteral("TervixVendor-frm_LekerdParamKezeles")},
        {QStringLiteral("/opt/tervix/TervixVendor.exe"), b.get(), QStringLiteral("PartnerLista"), QStringLiteral("TervixVendor-PartnerLista")},
        {QStringLiteral("/usr/bin/tervix-installer"), a.get(), QString(), QStringLiteral("tervix-installer-frm_LekerdParamKezeles")},
        {QStringLiteral("/usr/bin/tervix-installer"), &sima, QString(), QStringLiteral("tervix-installer-QWidget")},
    };
    for (const auto& e : esetek)
        EXPECT_EQ(SzekcioNev(e.Program, e.Form, e.Nev), e.Szekcio) << e.Program.toStdString();
}

// Keys: prefix, group and control names; a control inside an editor is not
// a field of its own; a group without a name gives empty keys.
TEST_F(LekerdezesParameterTest, FieldKeysAndCollection)
{
    TSzuroPanel p;
    QStringList kulcsok;
    for (const TKeresoElem& e : KeresoElemek({TLPK_KeresesParameter{QStringLiteral("P"), p.grp}, TLPK_KeresesParameter{QString(), p.grp}}))
        kulcsok << e.Teljes_Nev();
    EXPECT_EQ(kulcsok, (QStringList{"P.grpSzurok.cbDatum", "P.grpSzurok.deTol", "P.grpSzurok.deIg", "P.grpSzurok.seDarab",
                                     "P.grpSzurok.ceOsszeg", "P.grpSzurok.edNev", "P.grpSzurok.edUres", "P.grpSzurok.rbA",
                                     "P.grpSzurok.rbB", "P.grpSzurok.cmbTipus", "P.grpSzurok.clbCimkek"}))
        << "each control once, the first group's prefix";
    p.grp->setObjectName(QString());
    EXPECT_EQ(p.Elemek().first().Teljes_Nev(), QString());
}

// "Törlés" of the lists unticks every check box of the panel.
TEST_F(LekerdezesParameterTest, ClearingUnticksEveryCheckBox)
{
    TSzuroPanel p;
    auto* belso = new QGroupBox(p.grp);
    auto* mely = new QCheckBox(belso);
    mely->setChecked(true);
    p.cbDatum->setChecked(true);
    p.rbA->setChecked(true);
    SzuroPipakTorlese(p.grp);
    EXPECT_FALSE(p.cbDatum->isChecked());
    EXPECT_FALSE(mely->isChecked());
    EXPECT_TRUE(p.rbA->isChecked()) << "radio buttons are not check boxes";
}

// The list forms' buttons reach the dialog through the variables the
// start-up assigns; it opens on the form's section and closes itself when
// it loses the focus.
TEST_F(LekerdezesParameterTest, ListFormsOpenTheDialogThroughTheirVariables)
{
    PartnerInit::Initialization();
    ASSERT_TRUE(PartnerHooks.LekerdezesParameterKezeloMegnyitasProc);
    TSzuroPanel p;
    Kitoltes(p);
    const QString szekcio = SzekcioNev(QCoreApplication::applicationFilePath(), &p, QString());
    Mentes(Ini(), szekcio, {TLPK_Keszlet{QStringLiteral("Mentett"), true, Kodolas(p.Elemek(), true, QDate::currentDate())}});
    p.Elrontas();

    PartnerHooks.LekerdezesParameterKezeloMegnyitasProc(&p, p.grp);
    auto* f = p.findChild<Tfrm_LekerdParamKezeles*>();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->isVisible());
    EXPECT_FALSE(f->IsModal());
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Keresés beállítások"));
    EXPECT_EQ(f->FTeljesSzekcioNev, szekcio);
    ASSERT_EQ(f->cdsParams->RecordCount(), 1);
    f->btnOk->click();
    EXPECT_EQ(p.seDarab->EditValue().toInt(), 42);
    EXPECT_EQ(p.deIg->Date(), Mentve) << "saved today, used today";
    EXPECT_FALSE(f->isVisible()) << "OK closes it";

    PartnerHooks.LekerdezesParameterKezeloMegnyitasProc(&p, p.grp);
    QList<Tfrm_LekerdParamKezeles*> nyitva;
    for (Tfrm_LekerdParamKezeles* d : p.findChildren<Tfrm_LekerdParamKezeles*>())
        if (d->isVisible())
            nyitva << d;
    ASSERT_EQ(nyitva.size(), 1);
    QEvent e(QEvent::WindowDeactivate);
    QCoreApplication::sendEvent(nyitva.first(), &e);
    EXPECT_FALSE(nyitva.first()->isVisible()) << "losing the focus closes it";
    Ini().EraseSection(szekcio);
    Ini().UpdateFile();
}

}  // namespace

}  // namespace test_lekerdezes_parameter_kezelo
