// The image library, the icon picker and the job templates on the test
// server.
#include "jobbag/frmikonkepszerk.h"
#include "jobbag/frmsablonmod.h"
#include "jobbag/frmsablonok.h"
#include "jobbag/frmsablontaska.h"
#include "jobbag/globalimagelist.h"

#include "platform/db/fields.h"
#include "platform/editors/dropdownedits.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/imagelist.h"
#include "tests/jobbag/jobbagsuite.h"

#include <QBuffer>
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QTemporaryDir>
#include <QTreeWidget>
#include "platform/core/utf8.h"

namespace test_sablonok {

namespace {

using jobbagteszt::JobbagSuite;

// Drives the picture library, the picker, the template list and the template forms, and checks the
// rows they leave in the database. Kepek gives each test a fresh library object, and Sablonok adds
// four template rows to that. A picture has a lasting code and a position that shifts when an
// earlier one is deleted; a template keeps its group and its picture in munka as negated codes.
// The dialog tests queue the expected forms and messages first and then make the call that opens
// them, so the queued handlers act while that call is still running.
class Kepek : public JobbagSuite {
protected:
    void SetUp() override
    {
        JobbagSuite::SetUp();
        // The tables are emptied before the library goes. If a library is left over, the next line
        // drops it and the first use in the test fills the table again; if none exists, the next
        // line builds one, which fills the table, and drops it. Either way the test meets the
        // eight built-in pictures.
        Db().Exec(L("delete from kepek; delete from sablontaska; delete from sablcsop;"));
        delete GlobalImageList::GetGlobalImageList();
    }
    void TearDown() override
    {
        // Dropped before the base class tears down, because asking for the library can build one,
        // and building reads and may fill the table.
        delete GlobalImageList::GetGlobalImageList();
        JobbagSuite::TearDown();
    }
    // Reads a stored picture past the library, straight from its row. The bytes come as hex text
    // because the query gives a string. Data that cannot be decoded leaves a null image, which
    // fails the size checks of the callers.
    static QImage Tarolt(int Kod)
    {
        const QString hex = Db().QueryValue(L("select encode(kep_adat, 'hex') from kepek where kod=%1").arg(Kod));
        QImage k;
        k.loadFromData(QByteArray::fromHex(hex.toLatin1()), "JPEG");
        return k;
    }
    // JPEG is lossy, so white seldom comes back as exactly 255; each channel may drop to 236.
    static bool Feher(QRgb p) { return qRed(p) > 235 && qGreen(p) > 235 && qBlue(p) > 235; }
};

TEST_F(Kepek, AnEmptyTableReceivesTheEightBuiltInPicturesAsJpeg32x32)
{
    TGlobalImageList* lib = GlobalImageList::GetGlobalImageList();
    ASSERT_EQ(lib->Count(), 8);
    // The first two bytes of a JPEG stream are FF D8, and bool_and is true when each row has them.
    // R gives the columns joined by a bar and each row ended by a line feed.
    EXPECT_EQ(R(L("select count(*), bool_and(substr(kep_adat, 1, 2) = '\\xffd8'::bytea) from kepek")), "8|t\n");
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(lib->Kep(i).size(), QSize(32, 32));
        EXPECT_EQ(lib->ImageList()->Image(i).size(), QSize(32, 32));
        EXPECT_EQ(Tarolt(lib->ImageID_ByIndex(i)).size(), QSize(32, 32));
        // Code and position must lead back to each other, since the callers store codes but the
        // lists work with positions.
        EXPECT_EQ(lib->ImageIndex_ByID(lib->ImageID_ByIndex(i)), i);
    }
    // A second library on the filled table adds nothing.
    delete lib;
    // The deleted library is no longer handed out: this call builds a new one, which loads the
    // eight rows instead of inserting them again.
    EXPECT_EQ(GlobalImageList::GetGlobalImageList()->Count(), 8);
    EXPECT_EQ(Db().QueryValue(L("select count(*) from kepek")), L("8"));
    // An unknown code gives -1, not an exception.
    EXPECT_EQ(GlobalImageList::GetGlobalImageList()->ImageIndex_ByID(-5), -1);
}

TEST_F(Kepek, AWidePictureIsStoredFittedOnWhiteAndAChangeOrDeleteKeepsTheOrder)
{
    TGlobalImageList* lib = GlobalImageList::GetGlobalImageList();
    // Scaled by 32/100, the picture becomes 32 x 16, so a centred fit leaves 8 white rows above
    // and 8 below. Rows 1 and 30 lie in the bands, row 16 in the picture.
    QImage szeles(100, 50, QImage::Format_RGB32);
    szeles.fill(QColor(200, 0, 0));
    int kod = -1, idx = -1;
    // Both numbers are outputs: the new code from the table and the position, 8, behind the
    // built-in pictures at 0 to 7.
    lib->AddImage(szeles, kod, idx);
    EXPECT_EQ(idx, 8);
    EXPECT_EQ(lib->ImageID_ByIndex(8), kod);
    const QImage t = Tarolt(kod);
    ASSERT_EQ(t.size(), QSize(32, 32));
    EXPECT_TRUE(Feher(t.pixel(16, 1)));     // white band above
    EXPECT_TRUE(Feher(t.pixel(16, 30)));    // and below
    EXPECT_FALSE(Feher(t.pixel(16, 16)));   // the picture in the middle
    EXPECT_FALSE(Feher(t.pixel(1, 16)));    // full width
    int ertesites = 0;
    QObject a, b;
    // Both subscribers share this function pointer, so the object is what tells them apart. The
    // plus sign turns the lambda into a plain pointer that can be cast to a key.
    auto proc = +[](QObject*) {};
    lib->SubscribeToChangeList({&a, reinterpret_cast<const void*>(proc), [&ertesites](QObject*) { ertesites += 1; }});
    lib->SubscribeToChangeList({&b, reinterpret_cast<const void*>(proc), [&ertesites](QObject*) { ertesites += 10; }});
    // The callback is left empty here: a subscription is found by object and function pointer
    // alone.
    lib->UnsubscribeFromChangeList({&a, reinterpret_cast<const void*>(proc), {}});
    const int kozepso = lib->ImageID_ByIndex(4), utana = lib->ImageID_ByIndex(5);
    // Deletion takes a code, not a position. The count of 10 then shows that b was told once and a
    // not at all; 11 would mean that the unsubscription had no effect.
    lib->DeleteImage(kozepso);
    EXPECT_EQ(ertesites, 10);
    EXPECT_EQ(lib->Count(), 8);
    // The pictures behind the gap move up by one: the code at 5 is now at 4, and the added one
    // goes from 8 to 7.
    EXPECT_EQ(lib->ImageIndex_ByID(utana), 4);
    EXPECT_EQ(lib->ImageIndex_ByID(kod), 7);
    EXPECT_EQ(Db().QueryValue(L("select count(*) from kepek where kod=%1").arg(kozepso)), L("0"));
    QImage kek(32, 32, QImage::Format_RGB32);
    kek.fill(Qt::blue);
    // A change takes a position and keeps the code, so the same row now holds blue. Its red falls
    // from about 200 to near 0; the limit of 60 leaves room for JPEG loss.
    lib->ChangeImage(7, kek);
    EXPECT_LT(qRed(Tarolt(kod).pixel(16, 16)), 60);
    // Eight pictures remain, at 0 to 7, so 8 is just past the end. The next line tries a code that
    // is already deleted; both must throw.
    EXPECT_THROW(lib->ChangeImage(8, kek), Exception);
    EXPECT_THROW(lib->DeleteImage(kozepso), Exception);
}

TEST_F(Kepek, ThePickerPreselectsNumbersAndRefusesToDeleteTheFirst)
{
    TGlobalImageList* lib = GlobalImageList::GetGlobalImageList();
    const int harmadik = lib->ImageID_ByIndex(2);
    QTemporaryDir dir;
    // The upper-case extension shows that the check ignores case.
    const QString bmp = dir.filePath(L("kep.BMP"));
    QImage magas(20, 60, QImage::Format_RGB32);
    magas.fill(Qt::green);
    ASSERT_TRUE(magas.save(bmp, "BMP"));
    const QString rossz = dir.filePath(L("kep.png"));
    ASSERT_TRUE(magas.save(rossz, "PNG"));
    int kod = harmadik;
    TDialogScript s;
    // This handler runs when the picker opens, further down, so the answers queued after it are in
    // place by then. They are used in the order in which the clicks ask for them.
    s.ExpectForm(L("Tfrm_Ikonkepszerk"), [](TForm* f) {
        auto* p = static_cast<Tfrm_Ikonkepszerk*>(f);
        EXPECT_EQ(p->lv_imgs->currentRow(), 2);
        p->lv_imgs->setCurrentRow(0);
        p->btnTorles->click();   // the first one is fixed
        p->lv_imgs->setCurrentRow(3);
        p->btnTorles->click();   // asked, deleted, renumbered
        // Eight less one. The labels follow the position, counted from 1, so the last row reads 7
        // after the deletion.
        EXPECT_EQ(p->lv_imgs->count(), 7);
        EXPECT_EQ(p->lv_imgs->item(6)->text(), L("7."));
        p->btnHozzaadas->click();   // a .png is refused
        p->btnHozzaadas->click();   // the bitmap is added and selected
        EXPECT_EQ(p->lv_imgs->count(), 8);
        EXPECT_EQ(p->lv_imgs->currentRow(), 7);
        p->btnOK->click();
        return p->ModalResult();
    });
    s.Expect(L("A legelső elem fix, nem törölhető a listából !"), L("OK"), TDialogScript::Exact);
    s.Expect(L("Valóban törli a képet ?"), L("Igen"), TDialogScript::Exact);
    s.ExpectFile(TDialogKind::OpenFile, L("Kép betöltése"), rossz);
    s.Expect(L("Érvénytelen kép kiterjesztés !"), L("OK"), TDialogScript::Exact);
    s.ExpectFile(TDialogKind::OpenFile, L("Kép betöltése"), bmp);
    // The code goes in as the preselection and comes out as the choice. The picker works on the
    // same library as lib, so the positions asked below already reflect its deletion and its
    // addition.
    ASSERT_TRUE(frmIkonkepszerk::IkonkepValasztas(kod));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(kod, lib->ImageID_ByIndex(7));
    const QImage t = Tarolt(kod);
    // 20 x 60 shrinks to about 11 x 32, which leaves some 10 white columns on each side; column 1
    // is in a band, column 16 in the picture.
    EXPECT_TRUE(Feher(t.pixel(1, 16)));    // white bands left and right
    EXPECT_FALSE(Feher(t.pixel(16, 16)));
    // A code that is gone selects the first picture.
    TDialogScript s2;
    s2.ExpectForm(L("Tfrm_Ikonkepszerk"), [](TForm* f) {
        EXPECT_EQ(static_cast<Tfrm_Ikonkepszerk*>(f)->lv_imgs->currentRow(), 0);
        return mrCancel;
    });
    // On cancel the caller's code must stay as it was, even though the picker had moved to the
    // first row.
    int nincs = 99999;
    EXPECT_FALSE(frmIkonkepszerk::IkonkepValasztas(nincs));
    EXPECT_EQ(nincs, 99999);
}

// In these rows ajanlat -2 marks a live template and -3 a deleted one, taska holds the negated
// group (0 for none) and verzio the negated picture code.
class Sablonok : public Kepek {
protected:
    void SetUp() override
    {
        Kepek::SetUp();
        Taska();
        TGlobalImageList* lib = GlobalImageList::GetGlobalImageList();
        Kep2 = lib->ImageID_ByIndex(1);
        // Each row has its own case: 900 is complete, with two parts and job bag data; 901 has no
        // group and no picture; 902 is deleted; 903 points to a picture that does not exist and
        // has no row in sablontaska.
        Db().Exec(L("insert into sablcsop (kod, nev) values (1, 'Dobozok'), (2, 'Naptárak');"
                    "insert into munka (kod, ajanlat, taska, verzio, cim, meretx, merety, pld, oldal, kottipus, memo)"
                    " values (900, -2, -1, -%1, 'Doboz A', 210, 297, 500, '4', 3, 'Hajtogatott'),"
                    " (901, -2, 0, 0, 'Egyedi', 100, 100, 1, '2', 0, ''),"
                    " (902, -3, -1, 0, 'Régi', 1, 1, 1, '1', 0, ''),"
                    " (903, -2, -2, -99999, 'Asztali naptár', 150, 150, 100, '26', 5, '');"
                    "insert into tag (munka, megj) values (900, 'Doboz'), (900, 'Betét');"
                    "insert into sablontaska (sablonkod, cikkszam, ean, fsc, fsctipus, kotmemo)"
                    " values (900, 'DOB-A', '5990000000001', true, 'MIX', 'Hajtogatás');")
                      .arg(Kep2));
    }
    // Code of the second built-in picture, the one template 900 uses. It is read from the library
    // because the table gives out the codes.
    int Kep2 = -1;
};

TEST_F(Sablonok, TheListGroupsTheTemplatesAndFiltersByGroup)
{
    std::unique_ptr<Tfrm_Sablonok> f(CreateForm<Tfrm_Sablonok>(nullptr));
    QStringList csoportok;
    // Flattens the tree into one string, group:name/name, with a star behind a template that shows
    // an icon. The deleted 902 must not appear in it.
    for (int i = 0; i < f->DBWinExplorer->topLevelItemCount(); ++i) {
        QTreeWidgetItem* c = f->DBWinExplorer->topLevelItem(i);
        QStringList nevek;
        for (int j = 0; j < c->childCount(); ++j)
            nevek << c->child(j)->text(0) + (c->child(j)->icon(0).isNull() ? L("") : L("*"));
        csoportok << c->text(0) + L(":") + nevek.join(L("/"));
    }
    // The unknown picture of "Asztali naptár" shows no icon; the group-less one an empty group.
    EXPECT_EQ(csoportok.join(L(",")), L("Naptárak:Asztali naptár,Dobozok:Doboz A*,:Egyedi"));
    ASSERT_TRUE(f->Pozicio(900));
    // Four lines joined by a carriage return alone.
    EXPECT_EQ(f->DBWinExplorer->currentItem()->data(0, Qt::UserRole + 2).toString(),
              L("Méret: 210 mm * 297 mm \rPéldányszám: 500 db\rTerjedelem: 4 oldal\rKötészet: 3"));
    EXPECT_EQ(f->edCim->text(), L("Doboz A"));
    // The combo holds the group as a positive number while the row stores -1. The tick box
    // switches the filter on and leaves 900 as the one record.
    f->CsoportCombo->SetEditValue(1);
    f->chkCsoport->setChecked(true);
    EXPECT_EQ(f->dsSablonok->RecordCount(), 1);
    EXPECT_EQ(f->AktualisKod(), 900);
}

TEST_F(Sablonok, CopyingATemplateKeepsItsGroupPictureAndJobBagData)
{
    std::unique_ptr<Tfrm_Sablonok> f(CreateForm<Tfrm_Sablonok>(nullptr));
    ASSERT_TRUE(f->Pozicio(900));
    TDialogScript s;
    s.Expect(L("Valóban lemásolja a sablont?"), L("Igen"));
    // The editor opens on the finished copy. Cancelling it does not take the copy back, as the
    // query below still finds the row.
    s.ExpectForm(L("Tfrm_SablonMod"), [](TForm* m) {
        EXPECT_EQ(static_cast<Tfrm_SablonMod*>(m)->edCim->EditValue().toString(), L("Doboz A (másolat)"));
        return mrCancel;
    });
    f->btnMasolasClick();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    // The copy keeps group, picture code and marker, and the rows in the two other tables are
    // duplicated under the new code: one in sablontaska, two in tag.
    EXPECT_EQ(R(L("select m.ajanlat, m.taska, m.verzio, s.cikkszam, s.fsctipus, s.kotmemo,"
                  " (select count(*) from tag where tag.munka=m.kod) from munka m"
                  " join sablontaska s on s.sablonkod=m.kod where m.cim='Doboz A (másolat)'")),
              QStringLiteral("-2|-1|-%1|DOB-A|MIX|Hajtogatás|2\n").arg(Kep2).toStdString());
    EXPECT_NE(f->AktualisKod(), 900);
    // Deleting only marks it.
    ASSERT_TRUE(f->Pozicio(900));
    TDialogScript s2;
    s2.Expect(L("Valóban törli a kijelölt sablont?"), L("Igen"));
    f->btnTorlesClick();
    // ajanlat goes from -2 to -3 and the two parts stay, so old references still find the row; the
    // list no longer does.
    EXPECT_EQ(R(L("select ajanlat, (select count(*) from tag where munka=900) from munka where kod=900")), "-3|2\n");
    EXPECT_FALSE(f->Pozicio(900));
}

TEST_F(Sablonok, TheEditorPreselectsThePictureAndStoresTheChoiceNegated)
{
    TDialogScript s;
    // The picker is queued second because it opens inside this handler, at the click on btnKep,
    // before the editor is closed.
    s.ExpectForm(L("Tfrm_SablonMod"), [this](TForm* m) {
        auto* e = static_cast<Tfrm_SablonMod*>(m);
        EXPECT_EQ(e->CsoportCombo->EditValue().toInt(), 1);
        e->btnKep->click();
        // The choice reaches the editor's record at once and negated; OK then writes it to the
        // table along with the group.
        EXPECT_EQ(e->Sablon->FieldByName(L("verzio"))->AsInteger(),
                  -GlobalImageList::GetGlobalImageList()->ImageID_ByIndex(4));
        e->CsoportCombo->SetEditValue(2);
        e->btnOK->click();
        (void)this;
        return e->ModalResult();
    });
    s.ExpectForm(L("Tfrm_Ikonkepszerk"), [this](TForm* f) {
        auto* p = static_cast<Tfrm_Ikonkepszerk*>(f);
        EXPECT_EQ(p->lv_imgs->currentItem()->data(Qt::UserRole).toInt(), Kep2);
        p->lv_imgs->setCurrentRow(4);
        p->btnOK->click();
        return p->ModalResult();
    });
    EXPECT_TRUE(frmSablonMod::SablonModositas(900));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(R(L("select taska, verzio from munka where kod=900")),
              QStringLiteral("-2|-%1\n").arg(GlobalImageList::GetGlobalImageList()->ImageID_ByIndex(4)).toStdString());
    // A template marked as deleted cannot be edited.
    EXPECT_THROW(frmSablonMod::SablonModositas(902), Exception);
}

TEST_F(Sablonok, AJobBagFromATemplateGetsItsPartsAndItsJobBagData)
{
    // Copies the template into job bag 55 and returns the code of the new munka row. The template
    // markers are not copied: taska becomes 55, ajanlat -1 and verzio 0.
    const int uj = frmSablonok::TaskaSablonbol(900, 55);
    ASSERT_GT(uj, 0);
    EXPECT_EQ(R(L("select m.taska, m.ajanlat, m.verzio, string_agg(t.megj, ',' order by t.kod)"
                  " from munka m join tag t on t.munka=m.kod where m.kod=%1 group by m.taska, m.ajanlat, m.verzio")
                    .arg(uj)),
              "55|-1|0|Doboz,Betét\n");
    // The template's own data moves into the taska row, but the title of the job bag stays and is
    // not replaced by Doboz A.
    EXPECT_EQ(R(L("select cikkszam, ean, fsc, fsctipus, kotmemo, cim from taska where szam=55")),
              "DOB-A|5990000000001|t|MIX|Hajtogatás|Naptár\n");
    // The template stays as it was.
    EXPECT_EQ(R(L("select ajanlat, taska, (select count(*) from tag where munka=900) from munka where kod=900")),
              "-2|-1|2\n");
    EXPECT_THROW(frmSablonok::TaskaSablonbol(902, 55), Exception);
}

TEST_F(Sablonok, ChoosingATemplateGivesItsCode)
{
    int kod = -1;
    TDialogScript s;
    s.ExpectForm(L("Tfrm_Sablonok"), [](TForm* f) {
        auto* l = static_cast<Tfrm_Sablonok*>(f);
        // isVisibleTo asks whether the button would show together with the form, so it does not
        // depend on the form being on screen yet.
        EXPECT_TRUE(l->btnOK->isVisibleTo(l));
        EXPECT_TRUE(l->Pozicio(903));
        l->btnOK->click();
        return l->ModalResult();
    });
    ASSERT_TRUE(frmSablonok::SablonValasztas(kod, 0));
    EXPECT_EQ(kod, 903);
}

TEST_F(Sablonok, TheJobBagDataOfATemplateIsKeptInItsOwnRow)
{
    TDialogScript s;
    s.ExpectForm(L("TSablonTaskaForm"), [](TForm* f) {
        auto* d = static_cast<TSablonTaskaForm*>(f);
        // Template 903 has no row in sablontaska, so the form starts a new record instead of
        // editing one.
        EXPECT_TRUE(d->SablonTaska->State() == dsInsert);
        d->SablonTaska->FieldByName(L("cikkszam"))->SetAsString(L("NAP-26"));
        d->tabUtasitasok->setCurrentIndex(2);
        d->SablonTaska->FieldByName(L("kotmemo"))->SetAsString(L("Spirálozás"));
        d->btnOK->click();
        return d->ModalResult();
    });
    frmSablonTaska::SablonTaskaAdatok(903);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(R(L("select cikkszam, kotmemo from sablontaska where sablonkod=903")), "NAP-26|Spirálozás\n");
}

}  // namespace

}  // namespace test_sablonok
