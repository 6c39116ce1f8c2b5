// The small partner dialogs on the test server: the contact search, the
// label editor, the dispatch addresses, the envelope and the QR window.
#include "communication/letters/dmsablonlevel.h"
#include "costing/editor/amod.h"
#include "costing/editor/kalkszerkesztoinit.h"
#include "partners/boritek.h"
#include "partners/diszpocimek.h"
#include "partners/nevsql.h"
#include "partners/parttip.h"

#include "tests/partners/partnersuite.h"
#include "tests/support/printlayout.h"

#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"
#include "platform/report/quickrep.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QSpinBox>
#include <QTemporaryDir>

namespace test_partnerdialogok {

namespace {

// Partner 1 carries the data most tests use; partner 5 has x_aktiv set and a single contact. Of
// the labels, 31 is in use while 32 and 34 are free. The dispatch addresses live in parcimek, a
// different table from partcimek.
class PartnerDialogok : public tvxtest::PartnerSuite {
protected:
    void SetUp() override
    {
        PartnerSuite::SetUp();
        Db().Exec(QStringLiteral(
            "insert into partner (code, company, city, street, x_aktiv) values (1, 'Kiss és Társa Kft.', 'Budapest',"
            " 'Fő utca 1.', false), (5, 'Törölt Kft.', null, null, true);"
            "insert into nev (kod, partner, nev, email, tel, mobil) values"
            " (41, 1, 'Kiss Péter', 'peter@kiss.hu', '1-234-5678', null),"
            " (42, 1, 'Kiss Pál', 'pal@kiss.hu', null, '+36 30 555 1234'),"
            " (43, 5, 'Törölt Tamás', null, null, null);"
            "insert into tervixszotar (kod, szuro, nev) values (31, 'ptipus', 'Viszonteladó'), (32, 'ptipus', 'Vevő'),"
            " (34, 'ptipus', 'Nem használt');"
            "insert into parttip (partner, tipus) values (1, 31);"
            "insert into parcimek (kod, partner, ceg, isz, varos, utca) values"
            " (61, 1, 'Raktár', '1211', 'Budapest', 'Gyár u. 2.'), (62, 1, 'Bolt', '1052', 'Budapest', 'Váci u. 9.')"));
    }
    // Lists the hits as "name@partner code" in the query's own order, and an inactive query as an
    // empty list. The loop leaves the cursor on the last hit.
    static QStringList Nevek(TNevSQLForm& f)
    {
        QStringList r;
        if (!f.qNevek->Active())
            return r;
        for (f.qNevek->First(); !f.qNevek->Eof(); f.qNevek->Next())
            r << f.qNevek->FieldByName("nev")->AsString() + "@" + f.qNevek->FieldByName("code")->AsString();
        return r;
    }
};

TEST_F(PartnerDialogok, ContactSearchByNamePhoneAndEmail)
{
    TNevSQLForm f;
    f.StartClick();
    EXPECT_FALSE(f.qNevek->Active()) << "no text: nothing happens";
    struct Case { int tipus; const char* szoveg; QStringList nevek; };
    // tipus is the index in cmbKeresesTipus: 0 searches the name, 1 the phone numbers, 2 the
    // e-mail. "TAMÁS" finds "Törölt Tamás", so case is ignored for accented letters too, and "%"
    // would list everybody if it acted as a wildcard.
    const Case cases[] = {
        {0, "kiss p", {"Kiss Pál@1", "Kiss Péter@1"}},   // Hungarian order: á before é
        {0, "TAMÁS", {"Törölt Tamás@5"}},
        {0, "%", {}},                                    // a literal percent sign
        {1, "555", {"Kiss Pál@1"}},                      // the mobile number
        {1, "234-5", {"Kiss Péter@1"}},
        {2, "PETER@", {"Kiss Péter@1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.szoveg);
        f.cmbKeresesTipus->setCurrentIndex(c.tipus);
        f.edKereses->setText(QString::fromUtf8(c.szoveg));
        f.StartClick();
        EXPECT_EQ(Nevek(f), c.nevek);
    }
    EXPECT_EQ(f.qNevek->FieldByName("kod")->AsInteger(), 41) << "the editor reads kod and code";

    // The custom-field filter applies to every matching contact.
    tvxtest::EgyeniMezoSzures(f.btnEgyeniMezo, {42, 43});
    // Both 41 (1-234-5678) and 42 (+36 30 555 1234) contain a 5, but the filter lets 42 and 43
    // through, and 43 has no number, so Kiss Pál alone is left.
    f.cmbKeresesTipus->setCurrentIndex(1);
    f.edKereses->setText("5");
    f.StartClick();
    EXPECT_EQ(Nevek(f), QStringList{"Kiss Pál@1"});
}

TEST_F(PartnerDialogok, LabelEditorAddsAndDeletes)
{
    TPartTipForm f;
    f.Megnyitas(1);
    ASSERT_EQ(f.qTipusok->RecordCount(), 1);
    EXPECT_EQ(f.qTipusok->FieldByName("tipusnev")->AsString(), "Viszonteladó");
    ASSERT_TRUE(f.qTorzs->Locate("kod", 32));
    f.FelveszClick();
    EXPECT_EQ(Db().QueryRows("select tipus from parttip where partner = 1 order by tipus"), (QStringList{"31", "32"}));
    // The row just added is the current one, so this removes 32 again and leaves 31.
    f.TorlesClick();
    EXPECT_EQ(Db().QueryRows("select tipus from parttip where partner = 1 order by tipus"), QStringList{"31"});
}

// A label the database refuses to add or delete is reported, not swallowed;
// the refused new row is cancelled.
TEST_F(PartnerDialogok, FailedLabelAddAndDeleteAreShown)
{
    Db().Exec(QStringLiteral(
        "create function tilt() returns trigger language plpgsql as $$ begin raise exception 'címke zárolva'; end $$;"
        "create trigger tr_tilt before insert or delete on parttip for each row execute function tilt()"));
    TPartTipForm f;
    f.Megnyitas(1);
    TDialogScript script;
    // The same text is expected twice: first from the delete of 31, then from the adding of 32.
    // Neither step asks a question first, so no further dialog is scripted.
    script.Expect(QStringLiteral("címke zárolva"), QStringLiteral("OK"));
    script.Expect(QStringLiteral("címke zárolva"), QStringLiteral("OK"));
    f.qTipusok->First();
    f.TorlesClick();
    f.qTorzs->Locate("kod", 32);
    f.FelveszClick();
    Db().Exec(QStringLiteral("drop trigger tr_tilt on parttip; drop function tilt()"));
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    EXPECT_EQ(Db().QueryRows("select tipus from parttip where partner = 1"), QStringList{"31"});
    // A refused insert left pending would show as dsInsert and as a second row.
    EXPECT_EQ(f.qTipusok->State(), dsBrowse);
    EXPECT_EQ(f.qTipusok->RecordCount(), 1);
}

TEST_F(PartnerDialogok, UsedLabelStaysInTheMaster)
{
    {
        TDialogScript script;
        script.Expect(QStringLiteral("Használt címke, nem törölhető!"), QStringLiteral("OK"));
        // The guard shows its message itself and answers false. For the free label 34 it answers
        // true without a dialog, hence no script around that call.
        EXPECT_FALSE(PartTip::CimkeTorolheto(31));
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }
    EXPECT_TRUE(PartTip::CimkeTorolheto(34));
}

// "Törzsadat" opens the costing editor's list editor (its start-up assigns
// it) on the label master; deleting there asks the form's guard for the
// current label, and a used label stays.
TEST_F(PartnerDialogok, MasterEditorAsksTheGuardForTheCurrentLabel)
{
    KalkSzerkesztoInit::Initialization();
    TPartTipForm f;
    f.Megnyitas(1);
    TDialogScript script;
    script.ExpectForm(QStringLiteral("TAModForm"), [](TForm* w) {
        auto* a = qobject_cast<TAModForm*>(w);
        EXPECT_TRUE(a->FLista->Locate("kod", 31));
        a->btnTorles->click();
        EXPECT_TRUE(a->FLista->Locate("kod", 34));
        a->btnTorles->click();
        return TModalResult(mrCancel);
    });
    // Label 31 brings up two messages, the guard's own and then the editor's general one. 34
    // passes the guard, so the editor goes on to its question, which is answered "Nem"; that is
    // why both labels are still counted at the end.
    script.Expect(QStringLiteral("Használt címke, nem törölhető!"), QStringLiteral("OK"));
    script.Expect(QStringLiteral("Az adott tétel használatban van, ezért nem törölhető!"), QStringLiteral("OK"));
    script.Expect(QStringLiteral("Valóban törli a kiválasztott sort?"), QStringLiteral("Nem"));
    f.TorzsadatClick();
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    EXPECT_EQ(Db().QueryValue("select count(*) from tervixszotar where kod in (31, 34)"), "2");
}

TEST_F(PartnerDialogok, DispatchAddressIntoTheOrderRow)
{
    TClientDataSet rendeles;
    rendeles.FieldDefs().Add(QStringLiteral("partner"), ftInteger);
    for (const char* n : {"Ceg", "Isz", "Varos", "Utca"})
        rendeles.FieldDefs().Add(QString::fromLatin1(n), ftString, 200);
    rendeles.CreateDataSet();
    rendeles.Append();
    rendeles.FieldByName("partner")->SetAsInteger(1);
    // Posted so that the row is in browse state before the choice: dsEdit at the end then shows
    // that DiszpoCimValasztas itself opened the row and left the posting to its caller.
    rendeles.Post();

    TDialogScript script;
    script.ExpectForm(QStringLiteral("TdiszpocimekForm"), [](TForm* form) {
        auto* f = static_cast<TdiszpocimekForm*>(form);
        EXPECT_EQ(f->qCimek->RecordCount(), 2);
        f->qCimek->Locate("kod", 61);
        return mrOk;
    });
    diszpocimek::DiszpoCimValasztas(&rendeles);
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    EXPECT_EQ(rendeles.FieldByName("Ceg")->AsString(), "Raktár");
    EXPECT_EQ(rendeles.FieldByName("Utca")->AsString(), "Gyár u. 2.");
    EXPECT_EQ(rendeles.State(), dsEdit);
}

TEST_F(PartnerDialogok, NewDispatchAddressIsPostedOnlyOnOk)
{
    TdiszpocimekForm f;
    TervixQuery::ReopenByParam(f.qCimek, QStringLiteral("partner"), 1, true);
    TDialogScript script;
    script.ExpectForm(QStringLiteral("TUjParcimekForm"), [](TForm* form) {
        TDataSet* d = static_cast<TUjParcimekForm*>(form)->dsCim->DataSet();
        d->FieldByName("ceg")->SetAsString("Új telep");
        d->FieldByName("isz")->SetAsString("2000");
        return mrOk;
    });
    // The two expectations serve the two UjCimClick calls in turn: the first is accepted, the
    // second cancelled. Excluding 61 and 62 below leaves the new rows, so a single line proves
    // that the cancelled one was not stored. Its partner number 1 was not entered in the callback.
    script.ExpectForm(QStringLiteral("TUjParcimekForm"), QStringLiteral("Mégsem"));
    f.UjCimClick();
    f.UjCimClick();
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    EXPECT_EQ(Db().QueryRows("select partner, ceg, isz from parcimek where kod not in (61, 62)"),
              QStringList{"1|Új telep|2000"});
}

TEST_F(PartnerDialogok, EnvelopePrintsAtTheStoredOffsetsAndRemembersThem)
{
    // boritek.x goes with seFelso and boritek.y with seBal: the 5 and 7 stored here appear in
    // these two boxes, and the 40 and 25 set there end up under the same names. Swapping the pair
    // would move the address for offsets already stored.
    GlobalOpcioTabla()->WriteInt(QStringLiteral("boritek.x"), 5);
    GlobalOpcioTabla()->WriteInt(QStringLiteral("boritek.y"), 7);
    QTemporaryDir dir;
    const QString pdf = dir.filePath("boritek.pdf");
    {
        TDialogScript script;
        script.ExpectForm(QStringLiteral("TBoritekForm"), [&](TForm* form) {
            auto* f = static_cast<TBoritekForm*>(form);
            f->QuickRep1->PrinterSettings.OutputFileName = pdf;
            // A changed value that must vanish with the cancel: afterwards the stored offset is
            // still 5 and not 99.
            f->seFelso->setValue(99);
            return mrCancel;
        });
        Boritek::BoritekNyomtatas("Kiss és Társa Kft.", "Budapest", "Fő utca 1.", "1111");
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }
    EXPECT_FALSE(QFile::exists(pdf)) << "cancelled: nothing printed";
    // Frees the option object so that the next GlobalOpcioTabla call starts with a new one; the
    // old one could answer with a value kept in memory.
    FreeGlobalOpcioTabla();
    EXPECT_EQ(GlobalOpcioTabla()->ReadInt(QStringLiteral("boritek.x"), 0), 5);

    TDialogScript script;
    QStringList sorok;
    script.ExpectForm(QStringLiteral("TBoritekForm"), [&](TForm* form) {
        auto* f = static_cast<TBoritekForm*>(form);
        sorok = f->mCim->toPlainText().split('\n');
        EXPECT_EQ(f->seFelso->value(), 5);
        EXPECT_EQ(f->seBal->value(), 7);
        f->QuickRep1->PrinterSettings.OutputFileName = pdf;
        f->seFelso->setValue(40);
        f->seBal->setValue(25);
        return mrOk;
    });
    Boritek::BoritekNyomtatas("Kiss és Társa Kft.", "Budapest", "Fő utca 1.", "1111");
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    // The lines have a fixed form: the name, two empty lines, then city, street and postcode in
    // the order of the arguments.
    EXPECT_EQ(sorok, (QStringList{"Kiss és Társa Kft.", "", "", "Budapest", "Fő utca 1.", "1111"}));
    EXPECT_EQ(tvxtest::PdfLayoutFaults(pdf).join('\n').toStdString(), "");
    QProcess p;
    // "-" as the output file makes pdftotext write to standard output, where the printed text can
    // be searched.
    p.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(20000));
    const QString szoveg = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(szoveg.contains("Kiss és Társa Kft.")) << szoveg.toStdString();
    EXPECT_TRUE(szoveg.contains("Fő utca 1.")) << szoveg.toStdString();
    // The names are compared in upper case, so the test does not depend on how the table stores
    // their letters.
    EXPECT_EQ(Db().QueryRows("select upper(opcionev), ertek from tervixparams where upper(opcionev) like 'BORITEK%'"
                             " order by 1"),
              (QStringList{"BORITEK.X|40", "BORITEK.Y|25"}))
        << "for every user of the installation";
}

TEST_F(PartnerDialogok, QRWindowShowsTheTextAsACode)
{
    // The line breaks and the accented letter show that the code carries the text whole and as
    // UTF-8, since the reader's output is decoded as UTF-8 below.
    const QString vcard = QStringLiteral("BEGIN:VCARD\nVERSION:2.1\nN:Kiss;Péter\nEND:VCARD");
    TQRKodMegjelenitesForm f;
    f.SetSzoveg(vcard);
    QTemporaryDir dir;
    const QString png = dir.filePath("qr.png");
    ASSERT_TRUE(f.imgQRKod->pixmap().save(png));
    QProcess p;
    // --raw leaves out the symbol type before the data, -q the statistics, and -Sbinary keeps the
    // bytes from being converted to another character set, which could garble the accented letter.
    p.start(QStringLiteral("zbarimg"), {QStringLiteral("--raw"), QStringLiteral("-q"), QStringLiteral("-Sbinary"), png});
    ASSERT_TRUE(p.waitForFinished(20000));
    EXPECT_EQ(QString::fromUtf8(p.readAllStandardOutput()).trimmed(), vcard);
    EXPECT_EQ(f.windowTitle(), "QR kód");
}

}  // namespace

}  // namespace test_partnerdialogok
