// The message thread window on the real widgets, with the connection
// service and the file service on loopback: the cards and their styles,
// files sent from the drive, the record's files and the collector list,
// the download menu of a file message, and dropped files.
#include "purchasing/rfq/tvxconuzenet.h"

#include "communication/attachments/fajlok.h"
#include "framework/dmskin.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixformdevexunit.h"
#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"
#include "platform/editors/editors.h"
#include "platform/grid/cxcardview.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/imagelist.h"
#include "purchasing/merchant/purchasinginit.h"
#include "quotes/ajanlatlevel.h"
#include "tests/installer/cloud/cloudfixture.h"
#include "tests/support/businesssuite.h"
#include "ui/guidatamodule.h"
#include "ui/tervix_univerzalis_draganddrop.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QUrl>

#include <gtest/gtest.h>

namespace test_tvxconablak {

namespace {

using tvxtest::THttpsReply;
using tvxtest::THttpsRequest;

const char* const Salt = "0123456789abcdef0123456789abcdef0";

// A desktop opener on the PATH that writes down what it was asked to open.
class TAsztal {
public:
    // The script writes its first argument to nyitva.part and only then renames it to nyitva.
    // Megnyitva waits for nyitva to exist, so it cannot read a half-written file. The bin
    // directory goes in front of the old PATH, so a search for xdg-open finds this script before
    // the desktop's own.
    TAsztal()
    {
        // PATH belongs to the whole process, so the old value is kept for the destructor;
        // otherwise later tests would go on with a directory that has been deleted.
        FRegiPath = qgetenv("PATH");
        QDir(FDir.path()).mkpath(QStringLiteral("bin"));
        const QString nyito = FDir.filePath(QStringLiteral("bin/xdg-open"));
        QFile f(nyito);
        if (f.open(QIODevice::WriteOnly))
            f.write("#!/bin/sh\nprintf '%s' \"$1\" > \"" + Fajl("nyitva.part").toUtf8() + "\"\nmv \"" +
                    Fajl("nyitva.part").toUtf8() + "\" \"" + Fajl("nyitva").toUtf8() + "\"\n");
        f.close();
        // A search along PATH passes over a file that may not be executed, so without this the
        // desktop's own opener could be started instead.
        QFile::setPermissions(nyito, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv("PATH", FDir.filePath(QStringLiteral("bin")).toUtf8() + ":" + FRegiPath);
    }
    // The body runs before the members are destroyed, so PATH stops naming the temporary directory
    // before FDir deletes it.
    ~TAsztal() { qputenv("PATH", FRegiPath); }
    // What the opener got; empty when it was not started within 10 s.
    QString Megnyitva() const
    {
        // The opener is a separate process, and its file may turn up some time after the call that
        // started it, so the file is polled every 20 ms rather than looked for once.
        QElapsedTimer t;
        t.start();
        while (!QFileInfo::exists(Fajl("nyitva")) && t.elapsed() < 10000)
            QThread::msleep(20);
        return QString::fromUtf8(cloudtest::ReadAll(Fajl("nyitva")));
    }

private:
    QString Fajl(const char* n) const { return FDir.filePath(QString::fromLatin1(n)); }
    QTemporaryDir FDir;
    QByteArray FRegiPath;
};

// Fixture that points the window's static connection settings at a loopback HTTPS server; the file
// service is the Cloud object of the base fixture. A test starts with empty message and file
// tables and one connection row, whose token is the "tok" that Ablak gives its windows.
class TvxConAblak : public tvxtest::BusinessSuiteOn<cloudtest::TCloudTest> {
protected:
    tvxtest::TInstallationScope FNyomda{4711};
    // The user code doubles as the record code of the collector list: rows of type FGY with kod
    // 950 are the ones offered and written in the tests. The name is what sent messages carry as
    // their author.
    tvxtest::TUserScope FUser{950, QStringLiteral("Teszt Elek")};
    tvxtest::THttpsServer FSzolgaltatas;   // the connection service

    void SetUp() override
    {
        TCloudTest::SetUp();
        // Restarting the identities makes the generated message keys begin at 1 in each test. The
        // expected call lists such as "1", "2" depend on that.
        Db().Exec("truncate tvxconuzenet, tvxcon, fajlok restart identity;"
                  "insert into tvxcon (nyomdakod, muvelet, adat, token, megjegyzes) values (77, 200, 5, 'tok', 'Kérés');");
        // Any GET is answered with 200 and an empty JSON object, so announcing a message succeeds;
        // the tests then look at the recorded requests and at the table.
        FSzolgaltatas.Handle("GET", "*", [](const THttpsRequest&) { return THttpsReply::Text(200, "{}"); });
        TTvxConBeallitas b;
        b.Url = FSzolgaltatas.Url(QString());
        b.Salt = Salt;
        b.CaFile = tvxtest::TTestCa::Default().CaFile();
        TvxConUzenet::Beallitas = b;
        TvxConUzenet::BeallitasBetoltve = true;
        PurchasingInit::Initialization();
    }
    void TearDown() override
    {
        // The settings are static and outlive the fixture, while the server they name is a member
        // of it. Lowering the flag keeps a later test from taking the address of a server that is
        // gone.
        TvxConUzenet::BeallitasBetoltve = false;
        TCloudTest::TearDown();
    }
    // Makes the window as its callers do: first the token, then the type and code of the record
    // the thread belongs to. The default code of -1 means no record and leaves FFajlhome empty,
    // while Ablak("AJ", 900) gives FFajlhome "900" and FFajlkod 900.
    static std::unique_ptr<TTvxConUzenetForm> Ablak(const QString& Tipus = QString(), int Kod = -1)
    {
        std::unique_ptr<TTvxConUzenetForm> f(CreateForm<TTvxConUzenetForm>(nullptr));
        f->SetUzenetToken("tok");
        f->FFajlTipus = Tipus;
        f->FFajlhome = Kod < 0 ? QString() : QString::number(Kod);
        f->FFajlkod = Kod;
        return f;
    }
    // The thread's messages as stored: text, hash, author.
    static QStringList Uzenetek()
    {
        // Each row comes back with its fields joined by a bar, in the order of writing. A null
        // hash is turned into an empty field, so a plain text message reads "Mégis megy||Teszt
        // Elek".
        return Db().QueryRows("select qcu_uzenet, coalesce(qcu_url, ''), qcu_letrehozta from tvxconuzenet"
                              " where qcu_token = 'tok' order by qcu_kod");
    }
    // A chat call for each message key, in order.
    QStringList Hivasok() const
    {
        // The path starts with a slash, so piece 0 of the split is empty and piece 6 is the sixth
        // segment, where the message key stands. A shorter path gives an empty string instead of
        // an error, which then shows up as a difference in the compared list.
        QStringList l;
        for (const THttpsRequest& r : FSzolgaltatas.Requests())
            l << QString::fromUtf8(r.Path.split('/').value(6));
        return l;
    }
    static QStringList Menupontok(QMenu* m)
    {
        // Separators become "-", so one comparison checks the texts, their order and the place of
        // the separator.
        QStringList l;
        for (QAction* a : m->actions())
            l << (a->isSeparator() ? QStringLiteral("-") : a->text());
        return l;
    }
    static QAction* Menupont(QMenu* m, const QString& Szoveg)
    {
        for (QAction* a : m->actions())
            if (a->text() == Szoveg)
                return a;
        ADD_FAILURE() << "no menu item " << Szoveg.toStdString();
        return nullptr;
    }
};

// Five messages of the thread are written with mixed dates, and a sixth under another token that
// must not get a card. The cards go by date, newest first, while the window's cursor goes to the
// message written last, so the two orders are checked apart from each other.
TEST_F(TvxConAblak, CardsShowTheThreadNewestFirstInTheStyleOfEachKind)
{
    // Written out of time order; a missing read flag of a received message is not possible in the table.
    Db().Exec("insert into tvxconuzenet (qcu_token, qcu_letrehozo, qcu_letrehozta, qcu_x_ins_date, qcu_uzenet, qcu_url,"
              " qcu_olvasva, qcu_feltoltve) values"
              " ('tok', 1, 'Partner Pál', '2026-12-01 09:00', 'Olvasott válasz', '', true, false),"
              " ('tok', 0, 'Teszt Elek', '2026-12-03 09:00', 'Elküldött kérdés', '', true, true),"
              " ('tok', 1, 'Partner Pál', '2026-12-05 09:00', 'Olvasatlan válasz', '', false, false),"
              " ('tok', 1, 'Partner Pál', '2026-12-02 09:00', 'rajz.pdf', 'h-rajz', true, false),"
              " ('tok', 0, 'Teszt Elek', '2026-12-04 09:00', 'ajanlat.xlsx', 'h-ajanlat', true, false),"
              " ('mas', 1, 'Más', '2026-12-06 09:00', 'Más szál', '', false, false)");
    std::unique_ptr<TTvxConUzenetForm> f = Ablak();
    f->resize(640, 900);
    // Cell rectangles and mouse clicks need a window that is shown and laid out, hence the fixed
    // size and the processed events before the first check.
    f->Show();
    QApplication::processEvents();
    TcxGridDBCardView* v = f->cvUzenetek;
    // The expected cards follow from the inserted columns. A message written by the user
    // (qcu_letrehozo 0) is yellow and a received one green; a hash in qcu_url gives the UL form,
    // and an unread received text the bold one. Only "Elküldött kérdés" has qcu_feltoltve set, so
    // it alone reads "Elküldve" and has a hint on its state.
    struct TKartya {
        const char *Szoveg, *Ki, *Allapot, *Stilus;
        bool Fajl;
        const char* AllapotHint;
    } vart[] = {
        {"Olvasatlan válasz", "Partner Pál", "Várakozik", "styleZoldBold", false, ""},
        {"ajanlat.xlsx", "Teszt Elek", "Várakozik", "styleSargaUL", true, ""},
        {"Elküldött kérdés", "Teszt Elek", "Elküldve", "styleSarga", false, "Elküldve"},
        {"rajz.pdf", "Partner Pál", "Várakozik", "styleZoldUL", true, ""},
        {"Olvasott válasz", "Partner Pál", "Várakozik", "styleZold", false, ""},
    };
    ASSERT_EQ(v->CardCount(), 5);
    for (int c = 0; c < 5; ++c) {
        const TKartya& k = vart[c];
        SCOPED_TRACE(k.Szoveg);
        // Cards are counted in display order and records in the order of the view's data, so the
        // card number has to be turned into a record index before a cell is asked for.
        const int rec = v->CardRecordIndex(c);
        EXPECT_EQ(v->DisplayText(rec, f->cvUzenetekUzenet), QString::fromUtf8(k.Szoveg));
        EXPECT_EQ(v->DisplayText(rec, f->cvUzenetekFelhasznalo), QString::fromUtf8(k.Ki));
        EXPECT_EQ(v->DisplayText(rec, f->cvUzenetekElkuldve), QString::fromUtf8(k.Allapot));
        EXPECT_EQ(v->CellHint(rec, f->cvUzenetekElkuldve), QString::fromUtf8(k.AllapotHint));
        // Fatal on purpose, because the next line reads the name through this pointer.
        ASSERT_NE(v->CellStyle(rec, f->cvUzenetekUzenet), nullptr);
        EXPECT_EQ(v->CellStyle(rec, f->cvUzenetekUzenet)->objectName(), QString::fromLatin1(k.Stilus));
        EXPECT_EQ(v->CellStyle(rec, f->cvUzenetekFelhasznalo), nullptr) << "only the text is styled";
        EXPECT_EQ(!v->CellImage(rec, f->cvUzenetekUzenet).isNull(), k.Fajl);
        EXPECT_EQ(v->CellHint(rec, f->cvUzenetekUzenet), k.Fajl ? QStringLiteral("Dupla kattintással letölti.") : QString());
    }
    EXPECT_EQ(v->RowCaption(f->cvUzenetekIdopont), "Időpont");
    // The first 11 characters are the date with its closing dot, so the form of the time after it
    // is left open.
    EXPECT_EQ(v->DisplayText(v->CardRecordIndex(0), f->cvUzenetekIdopont).left(11), "2026.12.05.");
    // The window stands on the last message written, whose card is the second.
    EXPECT_EQ(f->Uzenetek->FBN("qcu_uzenet")->AsString(), "ajanlat.xlsx");
    // "ajanlat.xlsx" was inserted last in this thread and is dated 12-04. Only the message of
    // 12-05 is newer, so its card has index 1.
    EXPECT_EQ(v->FocusedCard(), 1);
    // The unread style is bold, the file styles underlined.
    EXPECT_TRUE(v->CellStyle(v->CardRecordIndex(0), f->cvUzenetekUzenet)->Font.bold());
    EXPECT_TRUE(v->CellStyle(v->CardRecordIndex(1), f->cvUzenetekUzenet)->Font.underline());

    // A click on the unread one reads it; its card turns plain green.
    // (Made current first, so its card is scrolled into sight.)
    ASSERT_TRUE(f->Uzenetek->Locate("qcu_uzenet", "Olvasatlan válasz"));
    // A card scrolled out of sight has no point in the viewport that could be clicked, so its
    // position is checked before the click.
    ASSERT_GE(v->CellRect(0, f->cvUzenetekUzenet).top(), 0);
    // The click goes through the viewport's real mouse handling. The stored flag is read back from
    // the database afterwards, so a change of colour alone would not pass.
    QTest::mouseClick(v->Viewport(), Qt::LeftButton, {}, v->CellRect(0, f->cvUzenetekUzenet).center());
    EXPECT_EQ(Db().QueryValue("select qcu_olvasva from tvxconuzenet where qcu_uzenet = 'Olvasatlan válasz'"), "t");
    EXPECT_EQ(v->CellStyle(v->CardRecordIndex(0), f->cvUzenetekUzenet)->objectName(), "styleZold");

    const QString shots = QCoreApplication::applicationDirPath() + "/screenshots";
    QDir().mkpath(shots);
    EXPECT_TRUE(f->grab().save(shots + "/tvxconuzenet.png"));
}

// One window goes through the three sources in turn, so the stored files and the messages add up.
// The drive gives one upload, the record's cloud file none, its local file a second, and the
// collector's file none: two uploads and four messages.
TEST_F(TvxConAblak, FilesAreSentFromTheDriveTheRecordsFilesAndTheCollectorList)
{
    const QString helyi = WriteFile("Leírás.txt", "helyi tartalom");
    const QString meghajto = WriteFile("Méretek.pdf", "PDF");
    // Leírás.txt is the one row with a path in place of a hash, so it is the one that has to be
    // uploaded. The rows under AJ 901 and FGY 951 belong to another record and another user and
    // must turn up in no menu.
    Db().Exec(QString("insert into fajlok (tipus, kod, nev, file, fajl_tvxdrv, fajl_hash) values"
                      " ('AJ', 900, 'Rajz & terv.pdf', 'TervixDrive feltöltés', true, 'h-felho'),"
                      " ('AJ', 900, 'Leírás.txt', '%1', false, null),"
                      " ('FGY', 950, 'Saját minta.pdf', 'TervixDrive feltöltés', true, 'h-minta'),"
                      " ('FGY', 951, 'Másé.pdf', 'TervixDrive feltöltés', true, 'h-mase'),"
                      " ('AJ', 901, 'Más ajánlat.pdf', 'TervixDrive feltöltés', true, 'h-mas')")
                  .arg(helyi));
    // Without a record only the collector list is offered.
    {
        std::unique_ptr<TTvxConUzenetForm> f = Ablak();
        // The submenus are switched on or off in the handler of this signal, so emitting it by
        // hand does the work without opening a popup that would wait for the mouse.
        Q_EMIT f->pmFajlKuldes->aboutToShow();
        EXPECT_FALSE(f->pmFajlListarol->menuAction()->isEnabled());
        EXPECT_TRUE(f->pmGyujtoListarol->menuAction()->isEnabled());
    }
    std::unique_ptr<TTvxConUzenetForm> f = Ablak("AJ", 900);
    EXPECT_EQ(f->btnFajlKuldes->menu(), f->pmFajlKuldes);
    EXPECT_EQ(Menupontok(f->pmFajlKuldes), (QStringList{"Meghajtóról", "Fájl listáról", "Gyűjtő listáról"}));
    Q_EMIT f->pmFajlKuldes->aboutToShow();
    EXPECT_TRUE(f->pmFajlListarol->menuAction()->isEnabled());

    // From the drive: uploaded, then sent.
    TDialogScript s;
    // The answer has to be laid down beforehand: trigger runs the file dialog to its end and
    // returns only after the upload and the sending are done.
    s.ExpectFile(TDialogKind::OpenFile, QString(), meghajto);
    f->miMeghajtorol->trigger();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    ASSERT_EQ(Cloud.Files().size(), 1);
    EXPECT_EQ(Cloud.Files().at(0).Content, "PDF");
    EXPECT_EQ(Uzenetek(), (QStringList{"Méretek.pdf|" + Cloud.Files().at(0).GuestHash + "|Teszt Elek"}));

    // The record's files: the cloud one by its hash, the local one uploaded and recorded first.
    Q_EMIT f->pmFajlListarol->aboutToShow();
    // In a menu text Qt takes a single ampersand as the mark of a shortcut letter, so a literal
    // one is doubled here. The message sent from this item carries the file name with the single
    // ampersand.
    EXPECT_EQ(Menupontok(f->pmFajlListarol), (QStringList{"Rajz && terv.pdf", "Leírás.txt", "-", "Fájl lista"}));
    TImageList* kepek = dmSkin::GlobalSkinData()->BtnImageList;
    // Two QIcon objects cannot be compared with each other, so both are drawn at the same size and
    // their pixels compared.
    EXPECT_EQ(f->pmFajlListarol->actions().at(0)->icon().pixmap(16).toImage(),
              kepek->Icon(TSkinData::imgFelhoFajl).pixmap(16).toImage());
    EXPECT_EQ(f->pmFajlListarol->actions().at(1)->icon().pixmap(16).toImage(), kepek->Icon(46).pixmap(16).toImage());
    f->pmFajlListarol->actions().at(0)->trigger();
    EXPECT_EQ(Cloud.Files().size(), 1) << "a file on the file service is not uploaded again";
    f->pmFajlListarol->actions().at(1)->trigger();
    ASSERT_EQ(Cloud.Files().size(), 2);
    EXPECT_EQ(Cloud.Files().at(1).Content, "helyi tartalom");
    const QString ujHash = Cloud.Files().at(1).GuestHash;
    // Searching by the new hash shows that exactly one row carries it after the upload and that it
    // stands under the same record, AJ 900, now marked as a file of the file service.
    EXPECT_EQ(Db().QueryRows("select tipus, kod, nev, fajl_tvxdrv, fajl_hash from fajlok where fajl_hash = '" + ujHash + "'"),
              (QStringList{"AJ|900|Leírás.txt|t|" + ujHash}));
    // The collector list of the logged-on user.
    Q_EMIT f->pmGyujtoListarol->aboutToShow();
    EXPECT_EQ(Menupontok(f->pmGyujtoListarol), (QStringList{"Saját minta.pdf", "-", "Fájl lista"}));
    f->pmGyujtoListarol->actions().at(0)->trigger();

    EXPECT_EQ(Uzenetek(), (QStringList{"Méretek.pdf|" + Cloud.Files().at(0).GuestHash + "|Teszt Elek",
                                       "Rajz & terv.pdf|h-felho|Teszt Elek", "Leírás.txt|" + ujHash + "|Teszt Elek",
                                       "Saját minta.pdf|h-minta|Teszt Elek"}));
    EXPECT_EQ(Hivasok(), (QStringList{"1", "2", "3", "4"})) << "each message announced once";

    // "Fájl lista" opens the record's files window, and the collector list.
    QString fajlokAblak;
    // The cast depends on the class name given to ExpectForm. The window's type and code are
    // copied out while it is open, and mrCancel then closes it without a choice.
    auto fajlokAblakja = [&fajlokAblak](TForm* Form) {
        auto* a = static_cast<TFajlokForm*>(Form);
        fajlokAblak = a->tipus + "/" + QString::number(a->kod);
        return mrCancel;
    };
    s.ExpectForm("TFajlokForm", fajlokAblakja);
    // The item that opens the window comes after the files and the separator, so it is the last
    // action however many files are listed.
    f->pmFajlListarol->actions().last()->trigger();
    EXPECT_EQ(fajlokAblak, "AJ/900");
    s.ExpectForm("TFajlokForm", fajlokAblakja);
    f->pmGyujtoListarol->actions().last()->trigger();
    EXPECT_EQ(fajlokAblak, "FGY/950");
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();

    // A failed upload sends nothing.
    Cloud.FileOverride = [](const THttpsRequest&) -> std::optional<THttpsReply> {
        // While the override returns a reply, that reply is the file service's answer. The upload
        // therefore ends in status 500 and the window has to report it.
        return THttpsReply::Text(500, "{\"message\":\"tele\"}", "application/json");
    };
    s.ExpectFile(TDialogKind::OpenFile, QString(), meghajto);
    s.Expect("Sikertelen feltöltés", "OK");
    f->miMeghajtorol->trigger();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    // Still the four messages from before. A message row written ahead of the upload would make
    // this five and point to a file that was never stored.
    EXPECT_EQ(Uzenetek().size(), 4);
}

TEST_F(TvxConAblak, TheDownloadMenuOfAFileMessage)
{
    // The message row below carries "vendeg-aj" as its hash, while the download at the end of the
    // test is checked against the Hash of the stored file.
    const cloudtest::TStoredFile felho = Cloud.AddFile("Ajánlat.pdf", "AJÁNLAT", "vendeg-aj");
    Db().Exec("insert into tvxconuzenet (qcu_token, qcu_letrehozo, qcu_letrehozta, qcu_x_ins_date, qcu_uzenet, qcu_url,"
              " qcu_olvasva) values ('tok', 1, 'Partner Pál', '2026-12-01 09:00', 'Szöveg', '', true),"
              " ('tok', 1, 'Partner Pál', '2026-12-02 09:00', 'Ajánlat.pdf', 'vendeg-aj', true)");
    std::unique_ptr<TTvxConUzenetForm> f = Ablak();
    f->resize(640, 600);
    f->Show();
    QApplication::processEvents();
    TcxGridDBCardView* v = f->cvUzenetek;
    EXPECT_EQ(Menupontok(f->pmLetoltes), (QStringList{"Mentés másként", "Fájl listához csatol", "Gyűjtő listára tesz"}));
    // A text message has no download menu; a file message has, without the record's list here.
    QTest::mouseDClick(v->Viewport(), Qt::LeftButton, {}, v->CellRect(1, f->cvUzenetekUzenet).center());
    EXPECT_FALSE(f->pmLetoltes->isVisible());
    QTest::mouseDClick(v->Viewport(), Qt::LeftButton, {}, v->CellRect(0, f->cvUzenetekUzenet).center());
    EXPECT_TRUE(f->pmLetoltes->isVisible());
    // Ablak was called without a record, so there is no file list to attach to; saving and the
    // collector list need none.
    EXPECT_FALSE(f->miFajlListahozCsatol->isEnabled());
    f->pmLetoltes->hide();
    // The double-click leaves the clicked message current, and the menu items triggered below work
    // on it.
    EXPECT_EQ(f->Uzenetek->FBN("qcu_uzenet")->AsString(), "Ajánlat.pdf");

    TDialogScript s;
    s.Expect("Listára felvéve.", "OK");
    f->miGyujtoListaraTesz->trigger();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    // The record is given to a window that is already open. The item is enabled after the next
    // double-click, so its state is worked out whenever the menu is opened, not once when the
    // window is made.
    f->FFajlTipus = "AJ";
    f->FFajlkod = 900;
    QTest::mouseDClick(v->Viewport(), Qt::LeftButton, {}, v->CellRect(0, f->cvUzenetekUzenet).center());
    EXPECT_TRUE(f->miFajlListahozCsatol->isEnabled());
    f->pmLetoltes->hide();
    s.Expect("Listára felvéve.", "OK");
    f->miFajlListahozCsatol->trigger();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    // Ordered by id, the collector entry comes first because it was made first. Both rows keep the
    // message's hash and a fixed text where a local file would have its path, so nothing is
    // downloaded to put a file on a list.
    EXPECT_EQ(Db().QueryRows("select tipus, kod, file, nev, usernev, fajl_tvxdrv, fajl_hash from fajlok order by id"),
              (QStringList{"FGY|950|TervixDrive feltöltés|Ajánlat.pdf|Teszt Elek|t|vendeg-aj",
                           "AJ|900|TervixDrive feltöltés|Ajánlat.pdf|Teszt Elek|t|vendeg-aj"}));

    // Save as: the folder asked, the file downloaded there by its hash, the folder opened.
    TAsztal asztal;
    const QString mappa = Dir.filePath("letoltes");
    QDir().mkpath(mappa);
    // The scripted dialog answers with a full file name in a folder that was created just before.
    // The download goes to that file, but the opener gets the folder alone.
    s.ExpectFile(TDialogKind::SaveFile, QString(), mappa + "/Ajánlat.pdf");
    f->miMentesMaskent->trigger();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(cloudtest::ReadAll(mappa + "/Ajánlat.pdf"), "AJÁNLAT");
    EXPECT_EQ(asztal.Megnyitva(), mappa);
    EXPECT_EQ(RequestsTo("/files/secure/download/").size(), 1);
    EXPECT_EQ(RequestsTo("/files/secure/download/").first().Path, "/files/secure/download/" + felho.Hash.toUtf8());
}

TEST_F(TvxConAblak, DroppedFilesAreSentAndTheDropTargetLivesWhileTheWindowIsShown)
{
    // The second name has a space and a letter outside Latin-1, so it comes through only if the
    // file URL is decoded and the name is passed on as Unicode.
    const QString a = WriteFile("a.txt", "A"), b = WriteFile("b ő.txt", "BB");
    std::unique_ptr<TTvxConUzenetForm> f = Ablak();
    // Making the window registers nothing; Show does it and Close releases it, so the holder is
    // null before and after.
    EXPECT_EQ(f->FDNDHolder, nullptr);
    f->Show();
    ASSERT_NE(f->FDNDHolder, nullptr);
    for (const char* sor : {"Drag & drop beállítása.", "Törölje az előzőt.", "Regisztráció.", "Drag & drop beállítás vége."})
        EXPECT_TRUE(Log.Contains(QString::fromUtf8(sor))) << sor;
    // A second registration without replacing keeps the first.
    TSUDND_Holder* elso = f->FDNDHolder;
    // With false as its second argument the call finds the holder of the first registration, logs
    // a question and leaves that holder in place.
    f->LegyenDragAndDrop(f.get(), false);
    EXPECT_TRUE(Log.Contains("Már van?"));
    EXPECT_EQ(f->FDNDHolder, elso);

    QMimeData m;
    m.setUrls({QUrl::fromLocalFile(a), QUrl::fromLocalFile(b), QUrl::fromLocalFile(Dir.path())});
    // The drop is handed straight to the registered handler, so no drag has to be played with the
    // mouse. Of the three URLs the third is a directory, and it must give neither an upload nor a
    // message.
    EXPECT_TRUE(f->FDNDHolder->Handler()->Drop(&m, 0, QPoint()));
    ASSERT_EQ(Cloud.Files().size(), 2) << "the folder is no file";
    EXPECT_EQ(Uzenetek(), (QStringList{"a.txt|" + Cloud.Files().at(0).GuestHash + "|Teszt Elek",
                                       "b ő.txt|" + Cloud.Files().at(1).GuestHash + "|Teszt Elek"}));
    EXPECT_EQ(Hivasok(), (QStringList{"1", "2"}));

    // Closing releases the registration.
    f->Close();
    EXPECT_EQ(f->FDNDHolder, nullptr);

    // A window someone else registered already: the failure is logged, the window stays usable.
    std::unique_ptr<TTvxConUzenetForm> g = Ablak();
    // This registration comes before Show, so the window's own attempt fails. The holder is
    // declared after the window and is therefore destroyed first, while the widget it was
    // registered for still exists.
    std::unique_ptr<TSUDND_Holder> masik(Tervix_Univerzalis_DragAndDrop::RegisterDropTarget(
        g.get(), nullptr, [](QWidget*, TSUDND_DropTargetImp_Format, const QStringList&, QBuffer*) {}));
    ASSERT_NE(masik, nullptr);
    g->Show();
    EXPECT_EQ(g->FDNDHolder, nullptr);
    EXPECT_TRUE(Log.HasError("Drag beállítási hiba: ")) << Log.Text().toStdString();
    g->memoUj->SetText("Mégis megy");
    g->btnKuldesClick();
    // A text message goes through although dropping is not available. The empty field between the
    // bars is its missing hash.
    EXPECT_EQ(Uzenetek().last(), "Mégis megy||Teszt Elek");
}

TEST_F(TvxConAblak, TheDatabaseEventListenerRunsWhileAThreadWindowLives)
{
    TGuiAdatmodul dm;
    // The global pointer is swapped for the test's own data module and put back at the end. A
    // QPointer turns null if the old module is destroyed in the meantime, so no dangling address
    // is put back.
    QPointer<TGuiAdatmodul> regi = GuiAdatmodul;
    GuiAdatmodul = &dm;
    {
        std::unique_ptr<TTvxConUzenetForm> egy = Ablak();
        EXPECT_TRUE(dm.Alerter->Active());
        std::unique_ptr<TTvxConUzenetForm> ketto = Ablak();
        // Tag counts the windows that need the listener. With two it is 2; closing one leaves the
        // listener running, and when the last one goes it stops and the count is 0.
        EXPECT_EQ(dm.Alerter->Tag, 2);
        egy.reset();
        EXPECT_TRUE(dm.Alerter->Active());
    }
    EXPECT_FALSE(dm.Alerter->Active());
    EXPECT_EQ(dm.Alerter->Tag, 0);
    // A window made while no data module runs releases nothing later.
    GuiAdatmodul = nullptr;
    std::unique_ptr<TTvxConUzenetForm> harom = Ablak();
    GuiAdatmodul = &dm;
    // Started by hand, this makes the count 1. The window was made while there was no module and
    // took no share, so if its destructor gave one back the count would drop to 0 and stop a
    // listener that others need.
    dm.AlerterInditas();
    harom.reset();
    EXPECT_EQ(dm.Alerter->Tag, 1);
    dm.AlerterLeallitas();
    GuiAdatmodul = regi;
}

TEST_F(TvxConAblak, TheQuoteLettersOpenTheThreadOfTheQuote)
{
    Db().Exec("insert into tvxconuzenet (qcu_token, qcu_letrehozo, qcu_uzenet, qcu_olvasva) values ('tok', 1, 'Új', false)");
    // A data set in memory stands for the quote letters, with the quote's number and its thread
    // token as fields.
    TClientDataSet ajanlat;
    ajanlat.FieldDefs().Add("szam", ftInteger);
    ajanlat.FieldDefs().Add("a_token", ftString, 64);
    ajanlat.CreateDataSet();
    ajanlat.Append();
    ajanlat.FieldByName("szam")->SetAsInteger(900);
    ajanlat.FieldByName("a_token")->SetAsString("tok");
    ajanlat.Post();
    QString latott;
    TDialogScript s;
    s.ExpectForm("TTvxConUzenetForm", [&latott](TForm* Form) {
        auto* f = static_cast<TTvxConUzenetForm*>(Form);
        // Read while the window is open, because it belongs to the called function. The quote's
        // number, 900, is expected both as FFajlhome and as FFajlkod, so the joined text is
        // "tok|AJ|900|900|1", ending with the number of messages.
        latott = QStringList{f->FToken, f->FFajlTipus, f->FFajlhome, QString::number(f->FFajlkod),
                             QString::number(f->Uzenetek->RecordCount())}
                     .join('|');
        return mrCancel;
    });
    QPushButton gomb;
    Ajanlatlevel::HalozatiUzenetek(&ajanlat, &gomb);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(latott, "tok|AJ|900|900|1");
    // The thread was opened and cancelled without a click on the message, so the message is still
    // unread and the button must show it.
    EXPECT_EQ(gomb.palette().color(QPalette::ButtonText), QColor(255, 0, 0)) << "an unread message: red";
    EXPECT_TRUE(gomb.font().bold());
}

}  // namespace

}  // namespace test_tvxconablak
