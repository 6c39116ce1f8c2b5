// User-defined forms on the test server: the field kinds, the value store,
// the picture cache, the run-time editor with its twelve controls, the
// stored layout, the editor window (saving, cancelling, new forms) and the
// printed sheet.
#include "customfields/forms/dmmburlap.h"
#include "customfields/forms/frmmburlapeditor.h"
#include "customfields/forms/frmmburlapkodnev.h"
#include "customfields/forms/frmmburlapmezo.h"
#include "customfields/forms/frmmburlapmezok.h"
#include "customfields/forms/frmmburlapurlap.h"
#include "customfields/forms/frmurlapkezeles.h"
#include "framework/tervixjogok.h"
#include "customfields/forms/mburlapeditor.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "platform/core/exceptions.h"
#include "platform/db/clientdataset.h"
#include "platform/db/pgconnection.h"
#include "platform/gui/layoutcontrol.h"
#include "platform/gui/layoutcustomize.h"
#include "tests/support/raised.h"
#include "ui/tervixcimkecombo.h"
#include "cffixture.h"

#include <QBuffer>
#include <QCheckBox>
#include <QRadioButton>
#include <QImage>
#include <QPrinter>
#include <QRegularExpression>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QLineEdit>
#include <QListWidget>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace test_customfields_test_forms {

using namespace TervixCommonTools;

using namespace cftest;
using tvxtest::RaisedMessage;

namespace {

// A picture as PNG bytes in an SQL literal.
QString PngLiteral(const QColor& c)
{
    // Small and plain on purpose: the tests recognise this picture by its 8 x 6 size and by the
    // colour of pixel (0, 0). PNG keeps colours exactly, so the pixel can be compared with ==
    // after a trip through the database.
    QImage img(8, 6, QImage::Format_RGB32);
    img.fill(c);
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "PNG");
    // PostgreSQL reads a bytea literal that starts with \x as hex. Hex digits need no quoting and
    // hold no percent sign, so the result can also be passed through QString::arg without being
    // taken for a placeholder.
    return QStringLiteral("'\\x%1'::bytea").arg(QString::fromLatin1(bytes.toHex()));
}

}  // namespace

// Fixture for the form tests. SetUp empties the form tables and restarts their counters, so the
// tests can write generated codes as plain numbers: the first type is 1, the first form is 1, and
// a thirteenth field is 13. The static helpers insert their rows with plain SQL, bypassing the
// windows under test.
class Forms : public CfDb {
protected:
    void SetUp() override
    {
        // "restart identity" is what makes the fixed codes in the tests hold; without it the
        // second test to run would get type 2 and fields 13 to 24. User, group and dictionary
        // tables are not in this list, so rows put there outlive a test.
        Db().Exec(QStringLiteral("truncate mbur_adat, mbur_urlapok, mbur_kodnev, mbur_urlaptipus_jogok, mbur_mezo, "
                                 "mbur_urlaptipus, taska restart identity cascade"));
        // The current user is global state. Tests that switch to another user leave it changed and
        // rely on this reset, while the global list of rights is not reset here and has to be
        // cleared by the test that fills it.
        CurUserData.kod = 7;
        CurUserData.nev = QStringLiteral("Kiss Anna");
    }

    // A type with one field of each kind (codes 1 to 12 in kind order).
    static int TizenketTipus()
    {
        // Gets code 1 from the restarted counter, and the field inserts below name type 1
        // literally. The helper therefore has to run before anything else creates a type, and once
        // per test.
        Db().Exec(QStringLiteral("insert into mbur_urlaptipus (nev, entitas_tipus_kod, sorrend) values ('Átvétel', 1, 1)"));
        // The position in this list decides the field code: "bool" becomes field 1, "lista1" field
        // 5, "fixszoveg" field 12. Tests address fields by these numbers, so a new kind belongs at
        // the end.
        const char* kinds[] = {"bool", "str", "url", "memo", "lista1", "listaedit1",
                               "date", "time", "int", "fiximg", "fixurl", "fixszoveg"};
        int i = 0;
        for (const char* k : kinds) {
            ++i;
            // %1 occurs three times and one arg(i) fills all of them: field 5 becomes 'Mező 5',
            // 'Leírás 5' with order 5. The fixed x_mod_date matters to the picture cache test,
            // which passes the same moment as its stamp.
            Db().Exec(QStringLiteral("insert into mbur_mezo (urlaptipus_kod, nev, leiras, mezo_tipus, sorrend, "
                                     "valaszthato_ertekek, fix_url, logo, logo_ext, x_mod_date) values "
                                     "(1, 'Mező %1', 'Leírás %1', '%2', %1, %3, %4, %5, %6, '2026-01-01 10:00')")
                          .arg(i)
                          .arg(QString::fromLatin1(k))
                          .arg(i == 5 || i == 6 ? QStringLiteral("E'Piros\\nKék'") : QStringLiteral("null"))
                          .arg(i == 11 ? QStringLiteral("'https://pelda.hu'")
                                       : i == 12 ? QStringLiteral("'Állandó szöveg'")
                                                 : i == 1 ? QStringLiteral("'Rendben'") : QStringLiteral("null"))
                          .arg(i == 10 ? PngLiteral(Qt::red) : QStringLiteral("null"))
                          .arg(i == 10 ? QStringLiteral("'.png'") : QStringLiteral("null")));
        }
        return 1;
    }
    // Inserts an empty form straight into the table and returns its generated code. No creator is
    // filled in and no value rows are made. Entity 100 is the default because the tests that need
    // a job insert it with szam 100.
    static int UjUrlap(int tipus, int entitas = 100)
    {
        return Db()
            .QueryValue(QStringLiteral("insert into mbur_urlapok (urlaptipus_kod, entitas_kod) values (%1, %2) "
                                       "returning kod")
                            .arg(tipus)
                            .arg(entitas))
            .toInt();
    }
};

// --- Field kinds and the value store -------------------------------------------------------------

TEST_F(Forms, KindTableHasTheTwelveKindsInOrderAndRejectsOthers)
{
    TClientDataSet* t = MBUrlapMezoTipusok();
    QStringList rows;
    // Flattens each kind to "code|value column|L", where L marks a list kind, so one comparison
    // covers the content and the order of the table.
    for (t->First(); !t->Eof(); t->Next())
        rows << t->FieldByName(QStringLiteral("kod"))->AsString() + QLatin1Char('|') +
                    t->FieldByName(QStringLiteral("mezo"))->AsString() + QLatin1Char('|') +
                    (t->FieldByName(QStringLiteral("lista"))->AsBoolean() ? QStringLiteral("L") : QString());
    // The last three kinds have no value column because their content belongs to the field, not to
    // a form. The two list kinds differ: "lista1" names ertek_lookup, while "listaedit1" keeps
    // free text in ertek_str like a plain "str".
    EXPECT_EQ(rows, (QStringList{"bool|ertek_bool|", "str|ertek_str|", "url|ertek_str|", "memo|ertek_memo|",
                                 "lista1|ertek_lookup|L", "listaedit1|ertek_str|L", "date|ertek_date|",
                                 "time|ertek_time|", "int|ertek_int|", "fiximg||", "fixurl||", "fixszoveg||"}));
    EXPECT_EQ(MBUrlapMezoTipusNev(QStringLiteral("listaedit1")), QStringLiteral("Kiválasztható/beírható érték"));
    // The check raises instead of returning a flag, and the message quotes the offending code. The
    // editor build is expected to fail with the same text further down.
    EXPECT_EQ(RaisedMessage([] { MBUrlapMezoTipusEllenorzes(QStringLiteral("xyz")); }),
              QStringLiteral("Érvénytelen típus (\"xyz\")!"));
    EXPECT_TRUE(MBUrlapIsLista1(QStringLiteral("lista1")));
    // Kind codes are compared with regard to case, so a code in the table must be spelled exactly
    // as here.
    EXPECT_FALSE(MBUrlapIsLista1(QStringLiteral("Lista1")));
}

// Guards the link between two separate lists: the kind table and the registry of control
// factories. A kind added to just one of them fails here, in the loop when the factory is absent,
// or in the comparison of names when the table row is.
TEST_F(Forms, EditorRegistryServesExactlyTheKindsOfTheKindTable)
{
    TClientDataSet* t = MBUrlapMezoTipusok();
    QStringList kinds, lists, pictures;
    for (t->First(); !t->Eof(); t->Next()) {
        const QString kind = t->FieldByName(QStringLiteral("kod"))->AsString();
        kinds << kind;
        const TMBUR_SzerkesztoGyar* f = MBUrlapSzerkeszto(kind);
        // Stops the test at once, since the factory is dereferenced in the lines that follow.
        ASSERT_NE(f, nullptr) << kind.toStdString();
        if (f->HasEntries())
            lists << kind;
        if (f->Kep())
            pictures << kind;
        // The control is created without a parent, so the unique_ptr is its owner and deletes it
        // at the end of the round.
        std::unique_ptr<QWidget> c(f->Create());
        // A fresh control has to report an empty value, because an empty value means "store no
        // row". The check box is the exception: unticked is already an answer, namely false.
        EXPECT_TRUE(f->Value(c.get()).IsEmpty() || kind == QLatin1String("bool")) << kind.toStdString();
    }
    QStringList registered = MBUrlapSzerkesztok().Names();
    // Both lists are sorted before the comparison, as only the set of names counts here; the order
    // of the kinds is checked in the test above.
    registered.sort();
    kinds.sort();
    EXPECT_EQ(registered, kinds);
    EXPECT_EQ(lists, (QStringList{QStringLiteral("lista1"), QStringLiteral("listaedit1")}));
    EXPECT_EQ(pictures, QStringList{QStringLiteral("fiximg")});
    // Unknown names give a null factory rather than an error, including "Str", which differs from
    // a real kind only in case.
    for (const char* other : {"double", "listamulti", "Str", ""})
        EXPECT_EQ(MBUrlapSzerkeszto(QString::fromLatin1(other)), nullptr) << other;
}

// Drives the value store without any window: load a field's value, change it, save it, and look at
// the rows. Three fields stand for three situations: 2 for plain text, 5 for a list and 12 for
// fixed content that must never be stored.
TEST_F(Forms, SaveKeepsAtMostOneRowPerFieldAndDeletesClearedValues)
{
    TizenketTipus();
    const int u = UjUrlap(1);
    // Field 2 gets two rows for the same form, so that the later save has a duplicate to clear
    // away.
    Db().Exec(QStringLiteral("insert into mbur_adat (urlap_kod, mezo_kod, ertek_str) values (%1, 2, 'a'), (%1, 2, 'b'), "
                             "(%1, 5, 'Kék')").arg(u));
    // Makes the two columns of the list row disagree, text "Kék" against code 9, to show which of
    // them the load follows.
    Db().Exec(QStringLiteral("update mbur_adat set ertek_lookup = 9 where mezo_kod = 5"));
    // Two queries with separate roles: "adat" is handed to the load, "upd" to the save. "upd" is
    // created with "kod" as its key column.
    std::unique_ptr<TTervixQuery> adat(CreateTervixQuery(nullptr, QString()));
    std::unique_ptr<TTervixQuery> upd(CreateTervixQuery(nullptr, QString(), true, QStringLiteral("kod")));
    upd->SetDefaultValues(true);

    // Builds a store helper for one field from that field's own row in mbur_mezo. The helper comes
    // back with its description set but with nothing loaded, which is the state the first check
    // below needs.
    auto handler = [&](int mezo) {
        auto h = std::make_unique<TMBUR_DB_Muvelet_Seged>();
        std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, QStringLiteral("select * from mbur_mezo where kod = %1").arg(mezo)));
        q->Open();
        TMBURMezoLeiro l;
        MBUrlapLeiroBetoltes(q.get(), l);
        h->SetLeiro(l);
        return h;
    };
    auto str = handler(2);
    TMBUR_DB_Muvelet_Seged_Ertek e;
    // A save needs a load before it on the same helper; otherwise it raises and leaves the table
    // alone. The order is always Betoltes, change the value, Elmentes.
    EXPECT_EQ(RaisedMessage([&] { str->Elmentes(e, upd.get()); }),
              QStringLiteral("Tulajdonságot nem lehet betöltés nélkül menteni!"));
    EXPECT_TRUE(str->Betoltes(u, adat.get(), nullptr, nullptr, e));
    EXPECT_TRUE(e.VanErteke);
    e.Erteke = QStringLiteral("új");
    str->Elmentes(e, upd.get());
    // Two rows went in ('a' and 'b') and one comes out, holding the new text. The save replaces
    // what was there for the field instead of updating one of the rows.
    EXPECT_EQ(Db().QueryRows(QStringLiteral("select ertek_str from mbur_adat where mezo_kod = 2")),
              QStringList{QStringLiteral("új")});
    // A default-made value counts as "no value", and saving it removes the row instead of storing
    // an empty text. So a missing row and a cleared field look the same.
    str->Elmentes(TMBUR_DB_Muvelet_Seged_Ertek(), upd.get());
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select count(*) from mbur_adat where mezo_kod = 2")), QStringLiteral("0"));

    auto lista = handler(5);
    ASSERT_TRUE(lista->Betoltes(u, adat.get(), nullptr, nullptr, e));
    // The load follows the text: "Kék" comes back although the row also holds code 9, and that
    // code is reported as 0.
    EXPECT_EQ(e.Erteke.toString(), QStringLiteral("Kék"));
    EXPECT_EQ(e.Kodja.toInt(), 0);

    auto fix = handler(12);
    // For a fixed kind the load returns false, as there is nothing to load.
    EXPECT_FALSE(fix->Betoltes(u, adat.get(), nullptr, nullptr, e));
    // A value is forced in by hand to show that the save itself refuses fixed kinds, and does not
    // merely depend on the value being empty.
    e.VanErteke = true;
    e.Erteke = QStringLiteral("x");
    fix->Elmentes(e, upd.get());
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select count(*) from mbur_adat where mezo_kod = 12")), QStringLiteral("0"));
}

// The return value tells where the picture came from: true when it was fetched anew, false when
// the cached one was used. The modification stamp of the field decides between the two.
TEST_F(Forms, PictureCacheAnswersTheSecondTimeWithoutAQuery)
{
    TizenketTipus();
    Tdm_MBUrlap dm;
    // Equal to the x_mod_date that TizenketTipus writes, so the first call caches the picture
    // under the stamp that the second call asks for.
    const QVariant stamp = QDateTime(QDate(2026, 1, 1), QTime(10, 0));
    QImage kep;
    EXPECT_TRUE(dm.Fix_Kep_Betoltese(10, stamp, kep));
    EXPECT_EQ(kep.size(), QSize(8, 6));
    // The connection counts its trips to the server. An unchanged count after the next call proves
    // that a hit costs no query when the caller supplies the stamp.
    const quint64 elotte = Conn()->RoundTrips();
    EXPECT_FALSE(dm.Fix_Kep_Betoltese(10, stamp, kep));
    EXPECT_EQ(Conn()->RoundTrips(), elotte);
    EXPECT_EQ(kep.pixelColor(0, 0), QColor(Qt::red));

    // Picture and stamp change together. The stamp is what makes the cache notice the new picture.
    Db().Exec(QStringLiteral("update mbur_mezo set logo = %1, x_mod_date = '2026-02-01' where kod = 10")
                  .arg(PngLiteral(Qt::blue)));
    // This overload takes no stamp from the caller, yet it still notices the change: true with the
    // blue picture first, then false once that one is cached.
    EXPECT_TRUE(dm.Fix_Kep_Betoltese(10, kep));
    EXPECT_EQ(kep.pixelColor(0, 0), QColor(Qt::blue));
    EXPECT_FALSE(dm.Fix_Kep_Betoltese(10, kep));

    // An unknown extension leaves the picture empty, without a message.
    Db().Exec(QStringLiteral("update mbur_mezo set logo_ext = '.gif', x_mod_date = '2026-03-01' where kod = 10"));
    // True again, since the stamp is new. The blue picture left in "kep" from before must be
    // replaced by a null image, not kept.
    EXPECT_TRUE(dm.Fix_Kep_Betoltese(10, kep));
    EXPECT_TRUE(kep.isNull());
}

// --- The run-time editor ------------------------------------------------------------------------------

namespace {

// The smallest home an editor can live in: a bare layout control and the editor, with no window,
// buttons or fixed elements. Tests make a new host for each build, so that nothing carries over
// from an earlier one.
struct TEditorHost {
    // Runs after all members are constructed, so the root group handed to the editor already
    // exists.
    TEditorHost() { editor.Init(host.Root()); }
    void Build(int urlap, int tipus, bool tervezes = false)
    {
        // Form -1 stands for "no stored form": the editor is then built from the type alone.
        // ujMezo is an output that tells whether the stored layout lacks a place for some field.
        editor.Build_Editor(urlap, tipus, &host, nullptr, ujMezo, tervezes);
    }
    template <class T>
    T* Ctrl(quint32 mezo)
    {
        // Finds the control by field code and casts it to the class the test expects. The result
        // is null when the field has no control or the control is of another class.
        TIMBUR_Control* c = editor.ControlOf(mezo);
        // EXPECT and not ASSERT, because the fatal form of the macro can only be used in functions
        // that return void.
        EXPECT_NE(c, nullptr) << "field " << mezo;
        return c ? qobject_cast<T*>(c->AssocCtrl()) : nullptr;
    }
    // Declared before the editor, so it is destroyed after it; the editor never outlives the
    // layout control it was initialised with.
    TLayoutControl host;
    TMBUR_Editor editor;
    bool ujMezo = false;
};

}  // namespace

// Builds the twelve fields without a stored layout and checks class, names, place and the
// read-only state of each control, then the content that Load_Data brings in.
TEST_F(Forms, EditorBuildsOneControlClassPerKindNamedByField)
{
    TizenketTipus();
    // Field 2 gets a name of its own to show that it replaces "M_2", and field 4 becomes mandatory
    // to show the star before its caption.
    Db().Exec(QStringLiteral("update mbur_mezo set mezonev = 'Atvevo' where kod = 2; "
                             "update mbur_mezo set kotelezo = true where kod = 4"));
    TEditorHost h;
    h.Build(-1, 1);
    // In field order. Both list kinds share one combo class and differ only in the drop-down style
    // checked further down.
    const char* classes[] = {"TMBUR_TVCheckBox", "TMBUR_TVEdit",     "TMBUR_TVURL",      "TMBUR_TVMemo",
                             "TMBUR_TVComboBox", "TMBUR_TVComboBox", "TMBUR_TVDateEdit", "TMBUR_TVTimeEdit",
                             "TMBUR_TVInt",      "TMBUR_TVFix_Kep",  "TMBUR_TVFix_URL",  "TMBUR_TVFix_Szoveg"};
    ASSERT_EQ(h.editor.Controls().size(), 12u);
    for (quint32 i = 1; i <= 12; ++i) {
        SCOPED_TRACE(i);
        TIMBUR_Control* c = h.editor.ControlOf(i);
        ASSERT_NE(c, nullptr);
        EXPECT_STREQ(c->AssocCtrl()->metaObject()->className(), classes[i - 1]);
        // The naming rule: mezonev when the field has one, otherwise "M_" and the field code. The
        // layout item adds "LI_" in front. Stored layouts refer to these item names, so changing
        // the rule would detach the layouts already stored.
        const QString name = i == 2 ? QStringLiteral("Atvevo") : QStringLiteral("M_%1").arg(i);
        EXPECT_EQ(c->AssocCtrl()->objectName(), name);
        EXPECT_EQ(c->LayoutItem()->objectName(), QStringLiteral("LI_") + name);
        EXPECT_EQ(TLayoutControl::ParentGroup(c->LayoutItem()), h.host.Root());
        // Fields 10 to 12 are the fixed kinds, which show content but take no input.
        EXPECT_EQ(c->CsakOlvashato(), i >= 10);
    }
    // With no layout stored there is nothing a field could be missing from, so none counts as new.
    EXPECT_FALSE(h.ujMezo);
    // Loading with -1 reads no form but still puts the fields' own content on screen. Captions,
    // list items and the fixed contents are checked after it for that reason.
    h.editor.Load_Data(-1);
    EXPECT_EQ(h.editor.ControlOf(4)->LayoutItem()->Caption(), QStringLiteral("*Mező 4"));
    EXPECT_EQ(h.Ctrl<TMBUR_TVCheckBox>(1)->text(), QStringLiteral("Rendben"));
    EXPECT_EQ(h.Ctrl<TMBUR_TVComboBox>(5)->Items(), (QStringList{QStringLiteral("Piros"), QStringLiteral("Kék")}));
    // "lista1" allows only the items of its list, while "listaedit1" also takes typed text.
    EXPECT_EQ(h.Ctrl<TMBUR_TVComboBox>(5)->DropDownListStyle(), lsFixedList);
    EXPECT_EQ(h.Ctrl<TMBUR_TVComboBox>(6)->DropDownListStyle(), lsEditList);
    EXPECT_EQ(h.Ctrl<TMBUR_TVFix_URL>(11)->Text(), QStringLiteral("https://pelda.hu"));
    EXPECT_EQ(h.Ctrl<TMBUR_TVFix_Szoveg>(12)->Text(), QStringLiteral("Állandó szöveg"));
    EXPECT_EQ(h.Ctrl<TMBUR_TVFix_Kep>(10)->Picture().size(), QSize(8, 6));
    // The field's description becomes the tooltip. A URL control without a field, checked next,
    // shows a built-in hint about Ctrl + Enter instead.
    EXPECT_EQ(h.Ctrl<TMBUR_TVURL>(3)->toolTip(), QStringLiteral("Leírás 3"));
    EXPECT_TRUE(TMBUR_TVURL().toolTip().contains(QStringLiteral("Ctrl + Enter")));
}

// Each faulty input must stop the build with its own message: an unknown kind, a type without
// fields, a form that does not exist and a type that does not exist.
TEST_F(Forms, BadKindOrNoFieldStopsTheBuildWithItsMessage)
{
    TizenketTipus();
    Db().Exec(QStringLiteral("update mbur_mezo set mezo_tipus = 'xyz' where kod = 7"));
    TEditorHost h;
    EXPECT_EQ(RaisedMessage([&] { h.Build(-1, 1); }), QStringLiteral("Érvénytelen típus (\"xyz\")!"));
    EXPECT_TRUE(h.host.Root()->Visible() || !h.host.isVisible());

    // This type gets code 2 and no fields.
    Db().Exec(QStringLiteral("insert into mbur_urlaptipus (nev, entitas_tipus_kod) values ('Üres', 1)"));
    EXPECT_EQ(RaisedMessage([&] { h.Build(-1, 2); }), QStringLiteral("Az űrlap nem tartalmaz mezőket!"));
    // Type 1 still contains the bad kind "xyz", yet the message is about the form. The form is
    // therefore looked up before the fields are examined.
    EXPECT_EQ(RaisedMessage([&] { h.Build(999, 1); }), QStringLiteral("Az űrlap (kód: 999) nem található!"));
    EXPECT_EQ(RaisedMessage([&] { h.Build(-1, 77); }), QStringLiteral("Az űrlaptípus (kód: 77) nem található!"));
}

// One full cycle: a refused save, a good save, the raw rows, and a second editor that reads them
// back.
TEST_F(Forms, ValuesOfEveryKindRoundTripAndMandatoryFieldsAreChecked)
{
    TizenketTipus();
    const int u = UjUrlap(1);
    // Both are left untouched at first, but the script expects a complaint about field 2 alone. An
    // unticked check box counts as filled, because false is a value.
    Db().Exec(QStringLiteral("update mbur_mezo set kotelezo = true where kod in (1, 2)"));
    {
        // The block ends the life of the first editor, so what the second one shows can only come
        // from the database.
        TEditorHost h;
        h.Build(u, 1);
        h.editor.Load_Data(u);
        // The script stands in for the user: it lists the dialogs expected and the button to
        // answer each with. Ok() at the end reports whether things went as listed, and Report()
        // tells what differed. It has to exist before the action that opens the dialog.
        TDialogScript script;
        script.Expect(QStringLiteral("Egy kötelező mező (\"Mező 2\") nincs kitöltve!"), QStringLiteral("OK"));
        EXPECT_FALSE(h.editor.Save_Data());
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
        // Not even the false of the check box was written, so the mandatory check comes before the
        // first row is stored.
        EXPECT_EQ(Db().QueryValue(QStringLiteral("select count(*) from mbur_adat")), QStringLiteral("0"));

        // Typed with blanks at both ends on purpose; the row below holds "Nagy Béla" without them.
        h.Ctrl<TMBUR_TVEdit>(2)->SetEditingText(QStringLiteral("  Nagy Béla "));
        h.Ctrl<TMBUR_TVURL>(3)->SetEditingText(QStringLiteral("https://x.hu"));
        h.Ctrl<TMBUR_TVMemo>(4)->SetEditingText(QStringLiteral("két\nsor"));
        // Items count from 0, so this picks "Kék", the second line.
        h.Ctrl<TMBUR_TVComboBox>(5)->SetItemIndex(1);
        // Not among the two lines of the list, which is allowed for "listaedit1" and stored as
        // typed.
        h.Ctrl<TMBUR_TVComboBox>(6)->SetEditingText(QStringLiteral("Zöld"));
        h.Ctrl<TMBUR_TVDateEdit>(7)->SetEditValue(QDate(2026, 5, 4));
        h.Ctrl<TMBUR_TVTimeEdit>(8)->SetEditValue(QTime(13, 45));
        h.Ctrl<TMBUR_TVInt>(9)->SetEditValue(1234.0);
        ASSERT_TRUE(h.editor.Save_Data());
    }
    // Each row has eight columns: field, str, bool, memo, lookup, date, time, int. Field 1 is
    // stored as false although nobody touched it, and field 5 has its text plus a 0 as code.
    // Fields 10 to 12 have no rows.
    EXPECT_EQ(Db().QueryRows(QStringLiteral(
                  "select mezo_kod, coalesce(ertek_str, ''), coalesce(ertek_bool::text, ''), coalesce(ertek_memo, ''), "
                  "coalesce(ertek_lookup::text, ''), coalesce(ertek_date::text, ''), coalesce(ertek_time::text, ''), "
                  "coalesce(ertek_int::text, '') from mbur_adat order by mezo_kod")),
              (QStringList{"1||false|||||", "2|Nagy Béla||||||", "3|https://x.hu||||||", "4|||két\nsor||||",
                           "5|Kék|||0|||", "6|Zöld||||||", "7|||||2026-05-04||", "8||||||13:45:00|",
                           "9|||||||1234"}));

    // Takes "Kék" out of the choices while the form still holds it, as happens when someone edits
    // a field that already has forms.
    Db().Exec(QStringLiteral("update mbur_mezo set valaszthato_ertekek = 'Sárga' where kod = 5"));
    TEditorHost h;
    h.Build(u, 1);
    h.editor.Load_Data(u);
    EXPECT_FALSE(h.Ctrl<TMBUR_TVCheckBox>(1)->isChecked());
    EXPECT_EQ(h.Ctrl<TMBUR_TVEdit>(2)->Text(), QStringLiteral("Nagy Béla"));
    // A stored list value no longer among the lines still shows, as an extra item.
    EXPECT_EQ(h.Ctrl<TMBUR_TVComboBox>(5)->Items(), (QStringList{QStringLiteral("Sárga"), QStringLiteral("Kék")}));
    EXPECT_EQ(h.Ctrl<TMBUR_TVComboBox>(5)->Text(), QStringLiteral("Kék"));
    EXPECT_EQ(h.Ctrl<TMBUR_TVDateEdit>(7)->EditValue().toDate(), QDate(2026, 5, 4));
    EXPECT_EQ(h.Ctrl<TMBUR_TVInt>(9)->EditValue().toInt(), 1234);
}

// --- The editor window ---------------------------------------------------------------------------------

namespace {

// Object names of a group's direct children, in their order on screen. Nested groups appear under
// their own name; their contents are not followed.
QStringList Nevek(TLayoutGroup* g)
{
    QStringList r;
    for (QWidget* w : g->Children())
        r << w->objectName();
    return r;
}

// Null when there is no such item, and also when the name belongs to a plain item and not to a
// group.
TLayoutGroup* Csoport(TLayoutControl* lc, const QString& name)
{
    return qobject_cast<TLayoutGroup*>(lc->FindItem(name));
}

}  // namespace

// A layout's whole life in two openings of the window. The first arranges it in the designer and
// stores it; then the fields of the type change; the second checks what survived, what was dropped
// and what is reported as new.
TEST_F(Forms, StoredLayoutRestoresGroupsTabsAndPlacesDropsUnknownItemsAndFlagsNewFields)
{
    TizenketTipus();
    // The window takes its fixed elements from this job. Its szam, 100, is the entity code passed
    // when the window is opened.
    Db().Exec(QStringLiteral("insert into taska (szam, taskaszam, cim) values (100, 'T-100', 'Plakát')"));
    {
        TDialogScript script;
        // The callback runs while the window is open, and its return value becomes the result the
        // window closes with. Inside it only EXPECT checks are usable, since a fatal check needs a
        // function that returns void.
        script.ExpectForm(QStringLiteral("Tfrm_MBUrlap_Editor"), [](TForm* f) {
            auto* w = static_cast<Tfrm_MBUrlap_Editor*>(f);
            // In design mode the fields cannot be filled, so the button that saves values is
            // hidden and the one that saves the layout takes its place.
            EXPECT_TRUE(w->FEditor->CsakOlvashato());
            EXPECT_FALSE(w->bbtn_save->isVisibleTo(w));
            EXPECT_TRUE(w->b_save_layout->isVisibleTo(w));
            auto* d = qobject_cast<TLayoutCustomizeForm*>(w->dxlc_kontener->CustomizeForm());
            EXPECT_NE(d, nullptr) << "the designer opens on show";
            // The failed expectation alone would not stop the callback, and the pointer is used on
            // all the lines below.
            if (!d)
                return mrCancel;
            TLayoutControl* lc = w->dxlc_kontener;
            // A tabbed group with two pages, fields dragged onto them.
            d->Select(lc->Root());
            // A new group goes into the selected one, and names are given in order of creation:
            // Group1 here, then Group2 and Group3 as its pages.
            d->NewGroup();
            TLayoutGroup* fulek = Csoport(lc, QStringLiteral("Group1"));
            d->Select(fulek);
            d->ToggleTabbed();
            d->NewGroup();
            // Group1 is selected again so that Group3 becomes a second page beside Group2 and not
            // a group nested inside it.
            d->Select(fulek);
            d->NewGroup();
            TLayoutGroup* lap1 = Csoport(lc, QStringLiteral("Group2"));
            TLayoutGroup* lap2 = Csoport(lc, QStringLiteral("Group3"));
            lap1->SetCaption(QStringLiteral("Első"));
            // Position -1 appends and 0 puts in front. Field 3 goes in first, then field 2 before
            // it, so the page reads M_2, M_3.
            d->MoveTo(lc->FindItem(QStringLiteral("LI_M_3")), lap1, -1);
            d->MoveTo(lc->FindItem(QStringLiteral("LI_M_2")), lap1, 0);
            d->MoveTo(lc->FindItem(QStringLiteral("LI_M_9")), lap2, -1);
            // A fixed element from the available items to the top; one field hidden.
            d->MoveTo(lc->FindItem(QStringLiteral("lc_fe_taskaszam")), lc->Root(), 0);
            d->Select(lc->FindItem(QStringLiteral("LI_M_4")));
            d->HideSelected();
            // A hidden item keeps existing and can be found by name; it merely has no parent
            // group.
            EXPECT_EQ(TLayoutControl::ParentGroup(lc->FindItem(QStringLiteral("LI_M_4"))), nullptr);
            // Stores the layout and closes the window, which is why the call below returns true.
            w->b_save_layout->click();
            return w->ModalResult();
        });
        EXPECT_TRUE(UrlapSzerkesztoMegnyitas(-1, true, true, 1, 100, false));
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }
    // The layout is kept as UTF-8 XML in a bytea column, hence the conversion. No condition is
    // needed, as there is only one type.
    const QString stored = Db().QueryValue(QStringLiteral("select convert_from(urlap_kinezet, 'UTF8') from mbur_urlaptipus"));
    EXPECT_TRUE(stored.contains(QStringLiteral("<LC version=\"1\">")));
    EXPECT_TRUE(stored.contains(QStringLiteral("<Item name=\"LI_M_5\"/>")));

    // A field withdrawn after the layout was stored, and a new one.
    Db().Exec(QStringLiteral("update mbur_mezo set aktiv = false where kod = 5; "
                             "insert into mbur_mezo (urlaptipus_kod, nev, mezo_tipus, sorrend) values (1, 'Új', 'str', 50)"));
    TDialogScript script;
    script.ExpectForm(QStringLiteral("Tfrm_MBUrlap_Editor"), [](TForm* f) {
        auto* w = static_cast<Tfrm_MBUrlap_Editor*>(f);
        TLayoutControl* lc = w->dxlc_kontener;
        const QStringList gyoker = Nevek(lc->Root());
        // The job number was moved to position 0 of the root, so it must come before all the
        // fields.
        EXPECT_EQ(gyoker.first(), QStringLiteral("lc_fe_taskaszam"));
        EXPECT_FALSE(gyoker.contains(QStringLiteral("LI_M_5")));
        // The stored layout still names LI_M_5, but the field is inactive and has no control. The
        // entry is skipped without leaving an empty place.
        EXPECT_EQ(lc->FindItem(QStringLiteral("LI_M_5")), nullptr);
        // The tab group was appended behind the fields when it was created, and the new field must
        // not slip in behind it by itself.
        EXPECT_EQ(gyoker.last(), QStringLiteral("Group1"));
        TLayoutGroup* fulek = Csoport(lc, QStringLiteral("Group1"));
        EXPECT_TRUE(fulek && fulek->Tabbed());
        EXPECT_EQ(Nevek(fulek), (QStringList{QStringLiteral("Group2"), QStringLiteral("Group3")}));
        EXPECT_EQ(Nevek(Csoport(lc, QStringLiteral("Group2"))),
                  (QStringList{QStringLiteral("LI_M_2"), QStringLiteral("LI_M_3")}));
        EXPECT_EQ(Csoport(lc, QStringLiteral("Group2"))->Caption(), QStringLiteral("Első"));
        EXPECT_EQ(Nevek(Csoport(lc, QStringLiteral("Group3"))), QStringList{QStringLiteral("LI_M_9")});
        // Fixed elements are found by number, and their controls carry the same number in the
        // "Tag" property. 50 is the job number.
        EXPECT_EQ(w->FixElem(50)->ctrl->property("Tag").toInt(), 50);
        EXPECT_EQ(static_cast<TcxTextEdit*>(w->FixElem(50)->ctrl.data())->Text(), QStringLiteral("T-100"));
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{4}\\.\\d{2}\\.\\d{2}\\.$"))
                        .match(static_cast<TcxTextEdit*>(w->FixElem(1)->ctrl.data())->Text())
                        .hasMatch());
        EXPECT_EQ(static_cast<TcxTextEdit*>(w->FixElem(4)->ctrl.data())->Text(), QString()) << "no number in design";
        // The hidden field 4 stays hidden after a reload; the layout remembers that too.
        EXPECT_EQ(TLayoutControl::ParentGroup(lc->FindItem(QStringLiteral("LI_M_4"))), nullptr);
        // Field 13 came after the layout was stored, so it has a control but no place yet. It is
        // what raises the flag checked next.
        EXPECT_EQ(TLayoutControl::ParentGroup(lc->FindItem(QStringLiteral("LI_M_13"))), nullptr);
        EXPECT_TRUE(w->FVanUjMezo);
        EXPECT_TRUE(w->b_uj_elemek->isVisibleTo(w));
        // The button puts the items without a place at the end of the root. That includes field 4,
        // which was hidden on purpose, as well as the new field 13.
        w->b_uj_elemek->click();
        EXPECT_FALSE(w->b_uj_elemek->isVisibleTo(w));
        const QStringList most = Nevek(lc->Root());
        EXPECT_EQ(most.mid(most.size() - 2), (QStringList{QStringLiteral("LI_M_4"), QStringLiteral("LI_M_13")}));
        return mrCancel;
    });
    EXPECT_FALSE(UrlapSzerkesztoMegnyitas(-1, true, true, 1, 100, false));
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
}

// Item names have to be unique, because a stored layout finds its items by name alone. The test
// sets up four kinds of clash, checks the names given, then sends a layout through the database to
// show that the clashing fields do not swap places.
TEST_F(Forms, ClashingFieldNamesFallBackToTheFieldCodeAndTheFirstKeepsItsPlace)
{
    TizenketTipus();
    // Fields 1 and 2 want the same name, field 3 wants the one field 4 would get by default, and
    // field 5 wants the name of a fixed element.
    Db().Exec(QStringLiteral("update mbur_mezo set mezonev = 'Nev' where kod in (1, 2); "
                             "update mbur_mezo set mezonev = 'M_4' where kod = 3; "
                             "update mbur_mezo set mezonev = 'fe_datum' where kod = 5"));
    // Names are handed out in field order. Field 1 keeps "Nev", so field 2 falls back to "M_2".
    // Field 3 takes "M_4" as its own name, so field 4 finds its default taken and becomes "M_4_2".
    // Field 5 loses to the fixed element and becomes "M_5". Field 6 shows the undisturbed case.
    const struct {
        quint32 mezo;
        const char* nev;
    } esetek[] = {{1, "Nev"}, {2, "M_2"}, {3, "M_4"}, {4, "M_4_2"}, {5, "M_5"}, {6, "M_6"}};
    // A fixed element of the window holds the name "fe_datum".
    auto fixElem = [](TEditorHost& h) {
        // Must be called before Build: the name has to be in use already when the editor names its
        // fields. It is repeated for the second host, so that both builds meet the same clash.
        auto* fix = new QLineEdit;
        fix->setObjectName(QStringLiteral("fe_datum"));
        h.host.CreateItem(fix, QStringLiteral("Dátum"), QStringLiteral("lc_fe_datum"));
    };
    QByteArray tarolt;
    {
        TEditorHost h;
        fixElem(h);
        h.Build(-1, 1);
        QSet<QString> nevek;
        for (const auto& e : esetek) {
            SCOPED_TRACE(e.mezo);
            TIMBUR_Control* c = h.editor.ControlOf(e.mezo);
            ASSERT_NE(c, nullptr);
            EXPECT_EQ(c->AssocCtrl()->objectName(), QString::fromLatin1(e.nev));
            EXPECT_EQ(c->LayoutItem()->objectName(), QStringLiteral("LI_") + QString::fromLatin1(e.nev));
        }
        for (TLayoutItem* i : h.host.Items()) {
            EXPECT_FALSE(nevek.contains(i->objectName())) << i->objectName().toStdString();
            nevek.insert(i->objectName());
        }
        // Twelve fields and the one fixed element.
        EXPECT_EQ(nevek.size(), 13);
        EXPECT_FALSE(h.ujMezo);
        // Both "Nev" fields moved into a group: each keeps its own place.
        TLayoutGroup* g = h.host.CreateGroup(QStringLiteral("Group1"));
        // Field 2 goes in before field 1, the reverse of their natural order, so a mix-up of the
        // two would show after the reload.
        h.host.Root()->InsertChild(g, 0);
        g->InsertChild(h.editor.ControlOf(2)->LayoutItem());
        g->InsertChild(h.editor.ControlOf(1)->LayoutItem());
        tarolt = h.host.StoreToBytes(QStringLiteral("LC"));
    }
    // Stores the layout in the way the tests share: the stream as hex in a bytea literal, with the
    // doubled backslash giving the single one PostgreSQL expects.
    Db().Exec(QStringLiteral("update mbur_urlaptipus set urlap_kinezet = '\\x%1'::bytea")
                  .arg(QString::fromLatin1(tarolt.toHex())));
    TEditorHost h;
    fixElem(h);
    h.Build(-1, 1);
    EXPECT_EQ(Nevek(Csoport(&h.host, QStringLiteral("Group1"))),
              (QStringList{QStringLiteral("LI_M_2"), QStringLiteral("LI_Nev")}));
    EXPECT_EQ(h.editor.ControlOf(1)->LayoutItem()->objectName(), QStringLiteral("LI_Nev"));
    // Even the fallback names are found again in the stored layout, so no field is mistaken for a
    // new one. This holds because the same fields always get the same names.
    EXPECT_FALSE(h.ujMezo);
}

// Sizes are optional attributes of a layout item. The test checks how they are written, that
// streams without them still load, and that an unusable number costs only itself.
TEST_F(Forms, StoredLayoutKeepsItemSizesAndLoadsStreamsWithoutThem)
{
    TizenketTipus();
    QByteArray tarolt;
    {
        TEditorHost h;
        h.Build(-1, 1);
        // 0 means "no size of its own" in that direction, so field 2 is written with a width and
        // without a height attribute.
        h.editor.ControlOf(2)->LayoutItem()->SetSize(QSize(250, 0));
        h.editor.ControlOf(4)->LayoutItem()->SetSize(QSize(300, 120));
        tarolt = h.host.StoreToBytes(QStringLiteral("LC"));
    }
    EXPECT_TRUE(tarolt.contains("<Item name=\"LI_M_2\" width=\"250\"/>")) << tarolt.toStdString();
    EXPECT_TRUE(tarolt.contains("<Item name=\"LI_M_4\" width=\"300\" height=\"120\"/>"));
    EXPECT_TRUE(tarolt.contains("<Item name=\"LI_M_3\"/>"));
    // The same stream, an older one without sizes, and sizes that are no whole numbers.
    QByteArray regi = tarolt;
    // Cuts out the attributes and leaves the rest of the stream as it was.
    regi.replace(" width=\"250\"", "").replace(" width=\"300\" height=\"120\"", "");
    // Each attribute is judged alone. For field 4 the width of 300 stays in force while the height
    // "-5" falls back to 0; for field 2 the width "x" gives 0.
    QByteArray rossz = tarolt;
    rossz.replace("width=\"250\"", "width=\"x\"").replace("height=\"120\"", "height=\"-5\"");
    const struct {
        const char* eset;
        QByteArray stream;
        QSize m2, m4;
    } esetek[] = {{"sizes", tarolt, {250, 0}, {300, 120}},
                  {"old stream", regi, {0, 0}, {0, 0}},
                  {"bad numbers", rossz, {0, 0}, {300, 0}}};
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.eset);
        Db().Exec(QStringLiteral("update mbur_urlaptipus set urlap_kinezet = '\\x%1'::bytea")
                      .arg(QString::fromLatin1(e.stream.toHex())));
        TEditorHost h;
        h.Build(-1, 1);
        // All twelve fields stay in place whatever the sizes look like; a bad number must not make
        // the whole layout be rejected.
        EXPECT_EQ(h.host.Root()->Children().size(), 12);
        TLayoutItem* i2 = h.editor.ControlOf(2)->LayoutItem();
        TLayoutItem* i4 = h.editor.ControlOf(4)->LayoutItem();
        EXPECT_EQ(i2->Size(), e.m2);
        EXPECT_EQ(i4->Size(), e.m4);
        EXPECT_EQ(h.editor.ControlOf(3)->LayoutItem()->Size(), QSize(0, 0));
        // A size is enforced by setting the minimum and the maximum of the control to the same
        // value. Without a size the maximum stays at Qt's default, QWIDGETSIZE_MAX.
        if (e.m4.width() > 0) {
            EXPECT_EQ(i4->Control()->minimumWidth(), e.m4.width());
            EXPECT_EQ(i4->Control()->maximumWidth(), e.m4.width());
        } else {
            EXPECT_EQ(i4->Control()->maximumWidth(), QWIDGETSIZE_MAX);
        }
        if (e.m4.height() > 0) {
            EXPECT_EQ(i4->Control()->maximumHeight(), e.m4.height());
        }
        // Taking the size off gives the control its own limits back.
        i2->SetSize(QSize());
        EXPECT_EQ(i2->Control()->maximumWidth(), QWIDGETSIZE_MAX);
        EXPECT_LT(i2->Control()->minimumWidth(), 250);
    }
}

// A layout that cannot be parsed is treated like none at all: the fields stand in the root,
// nothing is raised and no field is flagged as new.
TEST_F(Forms, DamagedStoredLayoutIsIgnored)
{
    TizenketTipus();
    // The XML breaks off inside a tag, so no parser can finish it.
    Db().Exec(QStringLiteral("update mbur_urlaptipus set urlap_kinezet = convert_to('<LC><Group name=\"x\"><Item', 'UTF8')"));
    TEditorHost h;
    h.Build(-1, 1);
    EXPECT_EQ(h.host.Root()->Children().size(), 12);
    EXPECT_FALSE(h.ujMezo);
}

// Values reach the database only through the save button. The first part discards the same edit in
// two ways, the second part keeps it.
TEST_F(Forms, CancelAndTheCloseBoxDoNotSaveOnlyMentesDoes)
{
    TizenketTipus();
    Db().Exec(QStringLiteral("insert into taska (szam, taskaszam) values (100, 'T-100')"));
    const int u = UjUrlap(1);
    for (const QString& gomb : {QStringLiteral("btn_close"), TDialogScript::CloseBox}) {
        SCOPED_TRACE(gomb.toStdString());
        TDialogScript script;
        script.ExpectForm(QStringLiteral("Tfrm_MBUrlap_Editor"), [gomb](TForm* f) {
            auto* w = static_cast<Tfrm_MBUrlap_Editor*>(f);
            w->FEditor->ControlOf(2)->AssocCtrl()->findChild<QWidget*>();
            static_cast<TcxCustomEdit*>(w->FEditor->ControlOf(2)->AssocCtrl())->SetEditingText(QStringLiteral("elvetve"));
            // For the close box the callback simply reports a cancel; for the button it clicks the
            // real one and passes on the result that the click set.
            if (gomb == TDialogScript::CloseBox)
                return mrCancel;
            w->btn_close->click();
            return w->ModalResult();
        });
        EXPECT_FALSE(UrlapSzerkesztoMegnyitas(u, false, false, 0, 0, false));
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
        // Even the false of the check box is missing, so cancelling writes no part of the form.
        EXPECT_EQ(Db().QueryValue(QStringLiteral("select count(*) from mbur_adat")), QStringLiteral("0"));
    }
    TDialogScript script;
    script.ExpectForm(QStringLiteral("Tfrm_MBUrlap_Editor"), [](TForm* f) {
        auto* w = static_cast<Tfrm_MBUrlap_Editor*>(f);
        // The title ends with the name of the form's type.
        EXPECT_EQ(w->Caption(), QStringLiteral("Űrlap szerkesztése - Átvétel"));
        static_cast<TcxCustomEdit*>(w->FEditor->ControlOf(2)->AssocCtrl())->SetEditingText(QStringLiteral("megtartva"));
        w->bbtn_save->click();
        return w->ModalResult();
    });
    EXPECT_TRUE(UrlapSzerkesztoMegnyitas(u, false, false, 0, 0, false));
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    EXPECT_EQ(Db().QueryRows(QStringLiteral("select ertek_str from mbur_adat where mezo_kod = 2")),
              QStringList{QStringLiteral("megtartva")});
}

// Closing with OK runs the save inside CloseQuery. When that fails, the user is asked whether to
// drop the changes: "Nem" keeps the window open, "Igen" closes it as a cancel.
TEST_F(Forms, FailedSaveAsksWhetherToDiscard)
{
    TizenketTipus();
    Db().Exec(QStringLiteral("update mbur_mezo set kotelezo = true where kod = 2"));
    const int u = UjUrlap(1);
    TDialogScript script;
    script.ExpectForm(QStringLiteral("Tfrm_MBUrlap_Editor"), [](TForm* f) {
        auto* w = static_cast<Tfrm_MBUrlap_Editor*>(f);
        w->SetModalResult(mrOk);
        EXPECT_FALSE(w->CloseQuery());
        // The result has to be reset, or the window would close in spite of the refusal. That is
        // also why mrOk is set again for the second attempt.
        EXPECT_EQ(w->ModalResult(), mrNone);
        w->SetModalResult(mrOk);
        EXPECT_TRUE(w->CloseQuery());
        return w->ModalResult();
    });
    // Each attempt brings two dialogs in this order, first the reason and then the question. The
    // two rounds differ only in the last answer.
    script.Expect(QStringLiteral("Egy kötelező mező (\"Mező 2\") nincs kitöltve!"), QStringLiteral("OK"))
        .Expect(QStringLiteral("Bezárja a szerkesztő ablakot és elveti a módosításokat?"), QStringLiteral("Nem"))
        .Expect(QStringLiteral("Egy kötelező mező (\"Mező 2\") nincs kitöltve!"), QStringLiteral("OK"))
        .Expect(QStringLiteral("Bezárja a szerkesztő ablakot és elveti a módosításokat?"), QStringLiteral("Igen"));
    // Discarding counts as not saved, although the window was asked to close with mrOk.
    EXPECT_FALSE(UrlapSzerkesztoMegnyitas(u, false, false, 0, 0, false));
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
}

// A new form gets its row before the window opens, because the editor works on an existing form
// code. Cancelling must therefore delete that row again.
TEST_F(Forms, NewFormIsRemovedWhenCancelledAndKeptOnOk)
{
    TizenketTipus();
    Db().Exec(QStringLiteral("insert into taska (szam, taskaszam) values (100, 'T-100')"));
    {
        TDialogScript script;
        // The short form of ExpectForm takes the name of a button to press in place of a callback.
        script.ExpectForm(QStringLiteral("Tfrm_MBUrlap_Editor"), QStringLiteral("btn_close"));
        EXPECT_FALSE(UjUrlapEntitashoz(1, 100, false));
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select count(*) from mbur_urlapok")), QStringLiteral("0"));
    TDialogScript script;
    script.ExpectForm(QStringLiteral("Tfrm_MBUrlap_Editor"), QStringLiteral("bbtn_save"));
    EXPECT_TRUE(UjUrlapEntitashoz(1, 100, false));
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    // The creator comes from the current user that SetUp put in place.
    EXPECT_EQ(Db().QueryRows(QStringLiteral("select entitas_kod, letrehozo_felhasznalo, letrehozo_felhasznalo_kod "
                                            "from mbur_urlapok")),
              QStringList{QStringLiteral("100|Kiss Anna|7")});
    // Nothing was typed, so only the check box has a value to store; the empty fields leave no
    // rows.
    EXPECT_EQ(Db().QueryRows(QStringLiteral("select mezo_kod from mbur_adat")), QStringList{QStringLiteral("1")});
}

// Prints an open form to PDF and reads the file back with pdftotext and pdfinfo. Both programs
// must be installed on the machine that runs the test.
TEST_F(Forms, PrintedSheetIsA4WithTheTypeNameAndValues)
{
    TizenketTipus();
    Db().Exec(QStringLiteral("insert into taska (szam, taskaszam) values (100, 'T-100')"));
    const int u = UjUrlap(1);
    Db().Exec(QStringLiteral("insert into mbur_adat (urlap_kod, mezo_kod, ertek_str) values (%1, 2, 'Nyomott érték')").arg(u));
    QTemporaryDir dir;
    // Setting TERVIX_KEEP_PDF to a path keeps the sheet for a look by eye; otherwise it disappears
    // together with the temporary directory.
    const QString pdf = qEnvironmentVariableIsSet("TERVIX_KEEP_PDF") ? qEnvironmentVariable("TERVIX_KEEP_PDF")
                                                                     : dir.filePath(QStringLiteral("urlap.pdf"));
    TDialogScript script;
    script.ExpectForm(QStringLiteral("Tfrm_MBUrlap_Editor"), [pdf](TForm* f) {
        auto* w = static_cast<Tfrm_MBUrlap_Editor*>(f);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        w->NyomtatasPrinterre(printer);
        // The printer was given no page format above, so the A4 size and the margins of 12.7 mm
        // (half an inch) checked here are set by the printing method itself.
        EXPECT_EQ(printer.pageLayout().pageSize().id(), QPageSize::A4);
        EXPECT_EQ(printer.pageLayout().margins(QPageLayout::Millimeter), QMarginsF(12.7, 12.7, 12.7, 12.7));
        return mrCancel;
    });
    UrlapSzerkesztoMegnyitas(u, true, false, 0, 0, false);
    ASSERT_TRUE(script.Ok()) << script.Report().toStdString();
    QProcess p;
    // The final "-" sends the text to standard output, so no second file is needed.
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // Also false when the program cannot be started, so an absent tool fails the test here and not
    // with a puzzling empty text.
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(text.contains(QStringLiteral("Átvétel"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Nyomott érték"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Mező 2"))) << text.toStdString();
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    ASSERT_TRUE(info.waitForFinished(30000));
    EXPECT_TRUE(QString::fromUtf8(info.readAllStandardOutput()).contains(QStringLiteral("(A4)")));
}

// --- Rights, the type master and the forms of an entity ------------------------------------------------

namespace {

// Users 1 (admin), 2 (member of group 10) and 3; types 1 to 6 of kind 1 with
// their rights, and an inactive type 7 everybody could see.
void JogAdatok(tvxtest::TTestDatabase& db)
{
    // The first three inserts tolerate existing rows because SetUp does not empty those tables.
    // The types get explicit codes, so the sequence is moved to 7 by hand; otherwise the next type
    // inserted would collide with code 1. In the rights table jog_tipus 0 is viewing, 1 filling
    // and 2 withdrawing.
    db.Exec(QStringLiteral(
        "insert into felhasznalo (kod, nev) values (1, 'Admin'), (2, 'Béla'), (3, 'Cecil') on conflict do nothing; "
        "insert into csoport (kod, nev) values (10, 'Nyomda') on conflict do nothing; "
        "insert into csopuser (csoport, userkod) values (10, 2) on conflict do nothing; "
        "insert into mbur_urlaptipus (kod, nev, entitas_tipus_kod, sorrend, mindenki_olvashatja, mindenki_irhatja, "
        "aktiv) values (1, 'T1 látja', 1, 1, true, false, true), (2, 'T2 írja', 1, 2, false, true, true), "
        "(3, 'T3 csoport', 1, 3, false, false, true), (4, 'T4 Cecil', 1, 4, false, false, true), "
        "(5, 'T5 visszavon', 1, 5, false, false, true), (6, 'T6 senki', 1, 6, false, false, true), "
        "(7, 'T7 inaktív', 1, 7, true, true, false); "
        "select setval(pg_get_serial_sequence('mbur_urlaptipus', 'kod'), 7); "
        "insert into mbur_urlaptipus_jogok (urlaptipus_kod, jog_tipus, ez_csoport, felh_v_csoport_kod) values "
        "(3, 0, true, 10), (4, 1, false, 3), (5, 2, false, 2)"));
}

}  // namespace

// Runs the form window for three users over the same rights and collects which types each one
// sees, may fill and may withdraw.
TEST_F(Forms, RightsDecideWhichTypesAUserSeesFillsAndWithdraws)
{
    JogAdatok(Db());
    // User 2 sees T1 and T2 through the "everybody" flags, T3 through group 10 and T5 because the
    // right to withdraw includes seeing; he fills only T2. User 3 sees T4 since the right to fill
    // includes seeing as well. The inactive T7 is missing even for the user with right 999.
    struct {
        const char* nev;
        int user;
        bool admin;
        QStringList lat, ir, visszavon;
    } cases[] = {
        {"999 grants everything", 1, true, {"1", "2", "3", "4", "5", "6"}, {"1", "2", "3", "4", "5", "6"},
         {"1", "2", "3", "4", "5", "6"}},
        {"group right and own inactivate right", 2, false, {"1", "2", "3", "5"}, {"2"}, {"5"}},
        {"own fill right", 3, false, {"1", "2", "4"}, {"2", "4"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nev);
        // User and rights must be in place before JogokInit, which reads them; LoadEntitas then
        // fills the list on that basis.
        CurUserData.kod = c.user;
        TervixJogok::FelhasznaloJogai() = c.admin ? QList<int>{999} : QList<int>{};
        Tfrm_Urlapkezeles f;
        f.FEntitas_tipus = 1;
        f.JogokInit();
        f.LoadEntitas(100, false);
        QStringList lat, ir, visszavon;
        // The visible types are what the query returns, while filling and withdrawing are asked
        // from the window type by type.
        for (f.qUrlaptipusok->First(); !f.qUrlaptipusok->Eof(); f.qUrlaptipusok->Next()) {
            const int kod = f.qUrlaptipusok->FieldByName(QStringLiteral("kod"))->AsInteger();
            lat << QString::number(kod);
            if (f.Modosithat(kod))
                ir << QString::number(kod);
            if (f.InaktivAllithat(kod))
                visszavon << QString::number(kod);
        }
        lat.sort();
        EXPECT_EQ(lat, c.lat);
        EXPECT_EQ(ir, c.ir);
        EXPECT_EQ(visszavon, c.visszavon);
        // The buttons follow the current type.
        f.qUrlaptipusok->Locate(QStringLiteral("kod"), 1);
        f.TipusValtas();
        // T1 may be seen by everybody but filled only by the user with right 999, so it separates
        // the two rights.
        EXPECT_EQ(f.b_uj->isEnabled(), c.admin);
        // Copying stays off even for that user: T1 does not have the uj_masol setting and there is
        // no form to copy.
        EXPECT_FALSE(f.b_uj_masol->isEnabled());
    }
    // The list of rights is global and SetUp leaves it alone, so it must not be left filled for
    // the next test.
    TervixJogok::FelhasznaloJogai().clear();
}

// Follows one type through a cancelled form, a saved one, a cancelled copy and a saved copy. Every
// attempt uses up a form code, which is why the saved ones end up as 2 and 4.
TEST_F(Forms, NewCopiedAndWithdrawnFormsOfAnEntity)
{
    JogAdatok(Db());
    // Type 2 may be copied from the current form (uj_masol) and from the last one (uj_utolso), and
    // copying withdraws the source (masolasinaktiv). Its only field is marked as the title, so its
    // value appears in the list of forms.
    Db().Exec(QStringLiteral("insert into taska (szam, taskaszam) values (100, 'T-100'); "
                             "update mbur_urlaptipus set uj_masol = true, uj_utolso = true, masolasinaktiv = true "
                             "where kod = 2; "
                             "insert into mbur_mezo (urlaptipus_kod, nev, mezo_tipus, cim) values (2, 'Cím', 'str', true)"));
    // User 3 has no grant for type 2; he may fill it because the type is open to everybody.
    CurUserData.kod = 3;
    TervixJogok::FelhasznaloJogai().clear();
    Tfrm_Urlapkezeles f;
    f.FEntitas_tipus = 1;
    f.JogokInit();
    f.LoadEntitas(100, false);
    ASSERT_TRUE(f.qUrlaptipusok->Locate(QStringLiteral("kod"), 2));
    f.TipusValtas();
    ASSERT_TRUE(f.b_uj->isEnabled());
    EXPECT_TRUE(f.b_uj_masol->isEnabled());
    {
        TDialogScript script;
        script.ExpectForm(QStringLiteral("Tfrm_MBUrlap_Editor"), QStringLiteral("btn_close"));
        f.b_uj->click();
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select count(*) from mbur_urlapok")), QStringLiteral("0"));
    {
        TDialogScript script;
        script.ExpectForm(QStringLiteral("Tfrm_MBUrlap_Editor"), [](TForm* w) {
            auto* e = static_cast<Tfrm_MBUrlap_Editor*>(w);
            // The type has a single field, so the first control is the title field.
            static_cast<TcxCustomEdit*>(e->FEditor->Controls().front()->AssocCtrl())->SetEditingText(QStringLiteral("Első"));
            e->bbtn_save->click();
            return e->ModalResult();
        });
        f.b_uj->click();
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }
    // The lists are refreshed by the click itself: the title column shows the value just saved,
    // and the type's counter has gone up.
    EXPECT_EQ(f.q_urlapok->FieldByName(QStringLiteral("cim"))->AsString(), QStringLiteral("Első"));
    EXPECT_EQ(f.qUrlaptipusok->FieldByName(QStringLiteral("db"))->AsInteger(), 1);
    {
        // A copy cancelled leaves neither the form nor its copied values.
        TDialogScript script;
        script.ExpectForm(QStringLiteral("Tfrm_MBUrlap_Editor"), TDialogScript::CloseBox);
        f.b_uj_masol->click();
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }
    EXPECT_EQ(Db().QueryRows(QStringLiteral("select u.kod, a.ertek_str from mbur_urlapok u join mbur_adat a on a.urlap_kod = u.kod")),
              QStringList{QStringLiteral("2|Első")});
    {
        TDialogScript script;
        script.ExpectForm(QStringLiteral("Tfrm_MBUrlap_Editor"), QStringLiteral("bbtn_save"));
        // Copies the last form, here form 2, and saves the copy unchanged.
        f.b_uj_utolso->click();
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }
    // The copy keeps the values; the source is withdrawn by the type's setting.
    EXPECT_EQ(Db().QueryRows(QStringLiteral("select u.kod, u.x_aktiv, coalesce(u.modosito_felhasznalo, ''), a.ertek_str "
                                            "from mbur_urlapok u join mbur_adat a on a.urlap_kod = u.kod order by u.kod")),
              (QStringList{QStringLiteral("2|f|Kiss Anna|Első"), QStringLiteral("4|t||Első")}));
    // The two numbers differ on purpose: the list of forms leaves out the withdrawn form 2, while
    // the type's counter still includes it.
    EXPECT_EQ(f.q_urlapok->RecordCount(), 1);
    EXPECT_EQ(f.qUrlaptipusok->FieldByName(QStringLiteral("db"))->AsInteger(), 2);
}

// The filter group exists only when Nyomda.kod is 488. Ticked filters are combined with "and", and
// each one compares its value with the matching column of the type.
TEST_F(Forms, FilterGroupOf488KeepsTheTypesMatchingEveryTickedFilter)
{
    JogAdatok(Db());
    // Gives the types their attributes: kind 801 for 1, 2 and 3, kind 802 for 4, none for 5 and 6;
    // process 811 for 2 and 4; product 821 for 3. The results expected below all follow from this
    // distribution.
    Db().Exec(QStringLiteral(
        "insert into tervixszotar (kod, szuro, nev) values (801, 'urlap_tipus', 'Gyártási'), "
        "(802, 'urlap_tipus', 'Minőségi'), (811, 'urlap_folyamat', 'Nyomás'), (821, 'urlap_termek', 'Könyv'); "
        "update mbur_urlaptipus set urlap_tipus_kod = 801 where kod in (1, 2, 3); "
        "update mbur_urlaptipus set urlap_tipus_kod = 802 where kod = 4; "
        "update mbur_urlaptipus set urlap_folyamat_kod = 811 where kod in (2, 4); "
        "update mbur_urlaptipus set urlap_termek_kod = 821 where kod = 3"));
    CurUserData.kod = 1;
    TervixJogok::FelhasznaloJogai() = {999};
    const int regi = Nyomda.kod;
    // Nyomda.kod and the rights are global. The guard puts them back on every way out of the test,
    // including an early return from a failed ASSERT.
    auto vissza = qScopeGuard([regi] {
        Nyomda.kod = regi;
        TervixJogok::FelhasznaloJogai().clear();
    });
    // Walks the list of types and returns their codes sorted, so the checks do not depend on the
    // display order.
    auto tipusok = [](Tfrm_Urlapkezeles& f) {
        QStringList r;
        for (f.qUrlaptipusok->First(); !f.qUrlaptipusok->Eof(); f.qUrlaptipusok->Next())
            r << f.qUrlaptipusok->FieldByName(QStringLiteral("kod"))->AsString();
        r.sort();
        return r;
    };
    const QStringList mind{"1", "2", "3", "4", "5", "6"};
    {
        Nyomda.kod = 1;
        Tfrm_Urlapkezeles f;
        f.JogokInit();
        f.LoadEntitas(100, false);
        EXPECT_FALSE(f.lg_szurok->isVisibleTo(&f));
        // Ticked and set although the group is hidden, to show that the filter is really out of
        // action and not just out of sight.
        f.chk_tipus->setChecked(true);
        f.cb_urlap_tipus->SetEditValue(801);
        f.TipusokFrissites();
        EXPECT_EQ(tipusok(f), mind) << "no filter elsewhere";
    }
    Nyomda.kod = 488;
    // A second window is needed after the switch to 488; the first belongs to the other setting.
    Tfrm_Urlapkezeles f;
    f.JogokInit();
    f.LoadEntitas(100, false);
    EXPECT_TRUE(f.lg_szurok->isVisibleTo(&f));
    EXPECT_EQ(f.cb_urlap_tipus->EditValue().toInt(), 0);
    EXPECT_EQ(tipusok(f), mind);
    // The steps build on one another, as ticks and values stay from one to the next. Kind with
    // value 0 keeps the types that have none (5, 6). Kind 801 gives 1, 2, 3; with process 811 only
    // 2 is left; product 821 belongs to 3 alone, so nothing remains. With kind and product off,
    // the process gives 2 and 4, and kind 802 then leaves 4.
    const struct {
        const char* eset;
        std::function<void()> lepes;
        QStringList marad;
    } lepesek[] = {
        {"type ticked with 0", [&] { f.chk_tipus->click(); }, {"5", "6"}},
        {"type chosen", [&] { f.cb_urlap_tipus->SetEditValue(801); }, {"1", "2", "3"}},
        {"and the process", [&] { f.cb_urlap_folyamat->SetEditValue(811); f.chk_folyamat->click(); }, {"2"}},
        {"and the product", [&] { f.cb_urlap_termek->SetEditValue(821); f.chk_termek->click(); }, {}},
        {"type off", [&] { f.chk_tipus->click(); f.chk_termek->click(); }, {"2", "4"}},
        {"other type value", [&] { f.chk_tipus->click(); f.cb_urlap_tipus->SetEditValue(802); }, {"4"}},
    };
    for (const auto& l : lepesek) {
        SCOPED_TRACE(l.eset);
        l.lepes();
        // No refresh is called here: the tick or the new value must update the list by itself.
        EXPECT_EQ(tipusok(f), l.marad);
    }
    // Together with the single type of the opener.
    f.FTipusSzuro = 2;
    // Setting the member directly triggers nothing, so the refresh has to be called. Type 2 alone
    // does not pass kind 802, which is still chosen, so the list is empty; with kind 801 it passes
    // both filters.
    f.TipusokFrissites();
    EXPECT_EQ(tipusok(f), QStringList{});
    f.cb_urlap_tipus->SetEditValue(801);
    EXPECT_EQ(tipusok(f), QStringList{"2"});
}

// The buttons for editing and viewing are hidden in the window but keep working when clicked.
// After either one the same form has to be current again.
TEST_F(Forms, HiddenModositasAndMegnezOpenTheCurrentFormAndReselectItOnOk)
{
    JogAdatok(Db());
    Db().Exec(QStringLiteral("insert into taska (szam, taskaszam) values (100, 'T-100'); "
                             "insert into mbur_mezo (urlaptipus_kod, nev, mezo_tipus, cim) values (2, 'Cím', 'str', true)"));
    const int elso = UjUrlap(2);
    const int masodik = UjUrlap(2);
    CurUserData.kod = 3;
    TervixJogok::FelhasznaloJogai().clear();
    Tfrm_Urlapkezeles f;
    f.JogokInit();
    f.LoadEntitas(100, false);
    ASSERT_TRUE(f.qUrlaptipusok->Locate(QStringLiteral("kod"), 2));
    f.TipusValtas();
    // The layout items are hidden, not the function: the button itself stays enabled, and click()
    // acts on an enabled button even when it cannot be seen.
    EXPECT_FALSE(f.li_modositas->isVisibleTo(&f));
    EXPECT_FALSE(f.li_megnez->isVisibleTo(&f));
    EXPECT_TRUE(f.b_modositas->isEnabled());
    ASSERT_EQ(f.AktualisUrlap(), masodik) << "the newest form is current";
    // Moves to the older form on purpose. The newest is current by default, so only with the older
    // one can a real reselection be told from a plain reload.
    ASSERT_TRUE(f.q_urlapok->Locate(QStringLiteral("kod"), elso));
    {
        TDialogScript script;
        script.ExpectForm(QStringLiteral("Tfrm_MBUrlap_Editor"), [](TForm* w) {
            auto* e = static_cast<Tfrm_MBUrlap_Editor*>(w);
            // Editing opens the form writable; viewing, further down, opens it read-only and
            // without a save button.
            EXPECT_FALSE(e->FEditor->CsakOlvashato());
            static_cast<TcxCustomEdit*>(e->FEditor->Controls().front()->AssocCtrl())->SetEditingText(QStringLiteral("Javított"));
            e->bbtn_save->click();
            return e->ModalResult();
        });
        f.b_modositas->click();
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }
    EXPECT_EQ(f.AktualisUrlap(), elso) << "the form is selected again";
    EXPECT_EQ(f.q_urlapok->FieldByName(QStringLiteral("cim"))->AsString(), QStringLiteral("Javított"));
    {
        TDialogScript script;
        script.ExpectForm(QStringLiteral("Tfrm_MBUrlap_Editor"), [](TForm* w) {
            auto* e = static_cast<Tfrm_MBUrlap_Editor*>(w);
            EXPECT_TRUE(e->FEditor->CsakOlvashato());
            EXPECT_FALSE(e->bbtn_save->isVisibleTo(e));
            return mrCancel;
        });
        f.b_megnez->click();
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }
    EXPECT_EQ(f.AktualisUrlap(), elso);
    // Cancelling the view deletes nothing. Removal on cancel applies only to a form that was just
    // created.
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select count(*) from mbur_urlapok")), QStringLiteral("2"));
    // Without a fill right "Módosítás" stays off.
    CurUserData.kod = 2;
    // The rights are read again after the change of user; without that the window would go on
    // using those of user 3.
    f.JogokInit();
    f.TipusokFrissites();
    // User 2 sees type 1 through the "everybody" flag but may not fill it.
    ASSERT_TRUE(f.qUrlaptipusok->Locate(QStringLiteral("kod"), 1));
    f.TipusValtas();
    EXPECT_FALSE(f.b_modositas->isEnabled());
}

// Copying a type must copy its fields, code lists, rights and layout. The layout is the delicate
// part: it refers to items by name, while the copied fields get new codes.
TEST_F(Forms, CopiedTypeNamesItsFieldsAfterTheOldCodesAndKeepsTheLayout)
{
    TizenketTipus();
    Db().Exec(QStringLiteral("insert into mbur_kodnev (mezo_kod, nev, sorrend) values (5, 'Piros', 1), (5, 'Kék', 2); "
                             "insert into mbur_urlaptipus_jogok (urlaptipus_kod, jog_tipus, ez_csoport, felh_v_csoport_kod) "
                             "values (1, 1, false, 3)"));
    // A layout: field 3 first, field 2 in a group of its own.
    {
        TEditorHost h;
        h.Build(-1, 1);
        TLayoutGroup* g = h.host.CreateGroup(QStringLiteral("Group1"), ldHorizontal);
        // The group goes to position 0 and field 3 then goes in front of it, so the root starts
        // with LI_M_3, Group1. That order is looked for in the copy at the end.
        h.host.Root()->InsertChild(g, 0);
        g->InsertChild(h.host.FindItem(QStringLiteral("LI_M_2")));
        h.host.Root()->InsertChild(h.host.FindItem(QStringLiteral("LI_M_3")), 0);
        Db().Exec(QStringLiteral("update mbur_urlaptipus set urlap_kinezet = decode('%1', 'hex')")
                      .arg(QString::fromLatin1(h.host.StoreToBytes(QStringLiteral("LC")).toHex())));
    }
    Tfrm_BMUrlap_Urlap master;
    ASSERT_EQ(master.AktualisKod(), 1);
    master.b_masolas->click();
    EXPECT_EQ(master.AktualisKod(), 2);
    // The copy is told apart by the star behind its name.
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select nev from mbur_urlaptipus where kod = 2")), QStringLiteral("Átvétel*"));
    // The layout is copied byte for byte, so its item names still carry the old field codes.
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select count(*) from mbur_urlaptipus a join mbur_urlaptipus b "
                                             "on a.urlap_kinezet = b.urlap_kinezet where a.kod = 1 and b.kod = 2")),
              QStringLiteral("1"));
    // This is what keeps the layout usable: the new fields have codes from 13 on, but their
    // mezonev is set to the old default names. Field 13 is called M_1, and its item LI_M_1 is
    // found in the copied layout.
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select string_agg(mezonev, ',' order by kod) from mbur_mezo where urlaptipus_kod = 2")),
              QStringLiteral("M_1,M_2,M_3,M_4,M_5,M_6,M_7,M_8,M_9,M_10,M_11,M_12"));
    EXPECT_EQ(Db().QueryRows(QStringLiteral("select k.nev from mbur_kodnev k join mbur_mezo m on m.kod = k.mezo_kod "
                                            "where m.urlaptipus_kod = 2 order by k.sorrend")),
              (QStringList{QStringLiteral("Piros"), QStringLiteral("Kék")}));
    EXPECT_EQ(Db().QueryRows(QStringLiteral("select jog_tipus, felh_v_csoport_kod from mbur_urlaptipus_jogok where urlaptipus_kod = 2")),
              QStringList{QStringLiteral("1|3")});

    // Builds an editor on the copy. No field counts as new and the arrangement is the one made for
    // the original.
    TEditorHost h;
    h.Build(-1, 2);
    EXPECT_FALSE(h.ujMezo);
    const QStringList gyoker = Nevek(h.host.Root());
    EXPECT_EQ(gyoker.mid(0, 2), (QStringList{QStringLiteral("LI_M_3"), QStringLiteral("Group1")}));
    EXPECT_EQ(Nevek(Csoport(&h.host, QStringLiteral("Group1"))), QStringList{QStringLiteral("LI_M_2")});
}

// Databases may lack the mezonev column that a copy needs. The program then tries to add it; if it
// cannot, the copy stops before anything is written. The second, successful attempt also brings
// the column back for the tests that follow.
TEST_F(Forms, CopyAddsAMissingNameColumnThroughTheSchemaFunctionOrStops)
{
    TizenketTipus();
    // The role may read and write rows but owns no table, so it cannot add a column. Roles belong
    // to the whole server and survive the test, hence the check before creating it.
    Db().Exec(QStringLiteral("alter table mbur_mezo drop column mezonev; "
                             "do $$ begin if not exists (select 1 from pg_roles where rolname = 'mbur_olvaso') then "
                             "create role mbur_olvaso; end if; end $$; "
                             "grant select, insert, update on all tables in schema public to mbur_olvaso; "
                             "grant usage on all sequences in schema public to mbur_olvaso"));
    // The connection remembers which columns a table has. Without clearing that, it would go on
    // believing in the dropped column.
    Conn()->ClearCatalogCache();
    // Created before the switch of role, so only the copy itself runs with the reduced rights.
    Tfrm_BMUrlap_Urlap master;
    Conn()->ExecSQL(QStringLiteral("set role mbur_olvaso"));
    {
        TDialogScript script;
        script.Expect(QStringLiteral("Hiányzó mező, az adatbázis módosítása nem sikerült."), QStringLiteral("OK"));
        master.b_masolas->click();
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }
    // Back to full rights before anything else; the role is a setting of the shared connection.
    Conn()->ExecSQL(QStringLiteral("reset role"));
    // Still only the original type: the failed copy left nothing half done.
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select count(*) from mbur_urlaptipus")), QStringLiteral("1"));
    master.b_masolas->click();
    // Exactly one row, because only the copied field is given a name; the original's column is new
    // and still empty.
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select count(*) from mbur_mezo where mezonev = 'M_7'")), QStringLiteral("1"));
}

// Covers the rights panel of the type master and the button that switches a type off and on again.
TEST_F(Forms, TypeMasterRightsPanelAndGrants)
{
    JogAdatok(Db());
    Tfrm_BMUrlap_Urlap master;
    ASSERT_TRUE(master.ql->Locate(QStringLiteral("kod"), 1));
    // Called directly, since the panel has to follow the type just located.
    master.JogokFrissites();
    // "Mindenki látja": the view panel needs no grants; the inactivate panel always takes them.
    EXPECT_TRUE(master.l_mindenki->isVisibleTo(&master));
    EXPECT_FALSE(master.b_felhasznalo_felvesz->isEnabled());
    // Type 1 is open to everybody for viewing only. Switching the panel to withdrawing makes the
    // grants matter, so the buttons become usable.
    master.rb_inaktiv->click();
    EXPECT_FALSE(master.l_mindenki->isVisibleTo(&master));
    EXPECT_TRUE(master.b_csoport_felvesz->isEnabled());
    master.qCsoportok->Locate(QStringLiteral("kod"), 10);
    master.b_csoport_felvesz->click();
    // The second click on the same group adds nothing, while the second click on the same user
    // below does add a row. The expected rows are "t|10" once and "f|3" twice.
    master.b_csoport_felvesz->click();
    master.qFelhasznalok->Locate(QStringLiteral("kod"), 3);
    master.b_felhasznalo_felvesz->click();
    master.b_felhasznalo_felvesz->click();
    EXPECT_EQ(Db().QueryRows(QStringLiteral("select ez_csoport, felh_v_csoport_kod from mbur_urlaptipus_jogok "
                                            "where urlaptipus_kod = 1 and jog_tipus = 2 order by kod")),
              (QStringList{"t|10", "f|3", "f|3"}));
    EXPECT_EQ(master.qJogok->RecordCount(), 3);
    master.qJogok->First();
    EXPECT_EQ(master.qJogok->FieldByName(QStringLiteral("megnevezes"))->AsString(), QStringLiteral("Cecil"));
    // Deletes the current grant without asking; no script exists yet at this point, so no dialog
    // is expected.
    master.b_jog_torles->click();
    EXPECT_EQ(master.qJogok->RecordCount(), 2);

    TDialogScript script;
    // The same button asks for the opposite each time, depending on the present state of the type.
    script.Expect(QStringLiteral("Valóban inaktívra állítja a lapot?"), QStringLiteral("Igen"))
        .Expect(QStringLiteral("Valóban aktívra állítja a lapot?"), QStringLiteral("Igen"));
    // Toggles the "active only" filter, so the type stays in the list after it has been switched
    // off and the second click can switch it on again.
    master.cb_csak_aktiv->click();
    master.b_torles->click();
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select aktiv from mbur_urlaptipus where kod = 1")), QStringLiteral("f"));
    master.b_torles->click();
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select aktiv from mbur_urlaptipus where kod = 1")), QStringLiteral("t"));
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
}

// --- Code lists and the field master ---------------------------------------------------------------------

TEST_F(Forms, CodeListItemsAreAddedDeletedAndReorderedNeverPastEitherEnd)
{
    TizenketTipus();
    // Only the parts of the description that this window needs are filled: the code of the field,
    // its name for the title and its kind.
    TMBURMezoLeiro leiro;
    leiro.Kod = 5;
    leiro.Nev = QStringLiteral("Mező 5");
    leiro.Mezo_Tipus = QStringLiteral("lista1");
    Tfrm_MBUrlap_KodNev f;
    f.SetPropLeiro(leiro);
    EXPECT_EQ(f.Caption(), QStringLiteral("A \"Mező 5\" tulajdonság listájának szerkesztése"));
    EXPECT_TRUE(f.bbtn_fel->isEnabled());
    // Adds three items through the input dialog. Each gets the next order number, so the list
    // starts as 1, 2, 3, and the restarted counter gives them the codes 1 to 3 as well.
    for (const char* nev : {"Első", "Második", "Harmadik"}) {
        TDialogScript script;
        script.ExpectForm(QStringLiteral("Tfrm_GetValue"), [nev](TForm* w) {
            w->findChild<TcxTextEdit*>()->SetEditingText(QString::fromUtf8(nev));
            return mrOk;
        });
        f.b_uj->click();
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }
    // Reads names and order numbers from the table rather than the window, to prove that each move
    // was stored.
    auto sorrend = [] {
        return Db().QueryRows(QStringLiteral("select nev, sorrend from mbur_kodnev where mezo_kod = 5 order by sorrend"));
    };
    EXPECT_EQ(sorrend(), (QStringList{"Első|1", "Második|2", "Harmadik|3"}));
    // irany is -1 for one up, 1 for one down, -2 for the first place and 2 for the last. The cases
    // run on the same list one after another: "Harmadik" goes to the front, then one down, and
    // "Első" finally moves from third... to the end, giving Harmadik, Második, Első. The numbers
    // stay 1 to 3 without gaps throughout.
    struct {
        const char* nev;
        const char* aktualis;
        int irany;
        QStringList utana;
    } cases[] = {
        {"first item up stays", "Első", -1, {"Első|1", "Második|2", "Harmadik|3"}},
        {"last item down stays", "Harmadik", 1, {"Első|1", "Második|2", "Harmadik|3"}},
        {"to the first place", "Harmadik", -2, {"Harmadik|1", "Első|2", "Második|3"}},
        {"one down", "Harmadik", 1, {"Első|1", "Harmadik|2", "Második|3"}},
        {"to the last place", "Első", 2, {"Harmadik|1", "Második|2", "Első|3"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nev);
        ASSERT_TRUE(f.ql->Locate(QStringLiteral("nev"), QString::fromUtf8(c.aktualis)));
        f.Mozgatas(c.irany);
        EXPECT_EQ(sorrend(), c.utana);
        // The moved item stays current, so the user can press the same button several times in a
        // row.
        EXPECT_EQ(f.ql->FieldByName(QStringLiteral("nev"))->AsString(), QString::fromUtf8(c.aktualis));
    }
    // An item a stored value refers to stays.
    const int u = UjUrlap(1);
    // The value row refers to item 1, "Első", through ertek_lookup. That reference alone blocks
    // the deletion.
    Db().Exec(QStringLiteral("insert into mbur_adat (urlap_kod, mezo_kod, ertek_lookup) values (%1, 5, 1)").arg(u));
    f.ql->Locate(QStringLiteral("kod"), 1);
    TDialogScript script;
    script.Expect(QStringLiteral("Ez az érték használatban van, nem törölhető!"), QStringLiteral("OK"));
    f.b_torol->click();
    // Item 2 is not referred to by any form, so it may go after a confirmation. Its dialog is
    // added to the script only now, after the refusal has been dealt with.
    f.ql->Locate(QStringLiteral("kod"), 2);
    script.Expect(QStringLiteral("az aktuális tételt"), QStringLiteral("Igen"));
    f.b_torol->click();
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    EXPECT_EQ(f.ql->RecordCount(), 2);
}

// Blanks alone do not make a name: the input is accepted by the dialog but refused by the list,
// with a message and without a row.
TEST_F(Forms, CodeListTellsAnEmptyNameAndAddsNothing)
{
    TizenketTipus();
    Tfrm_MBUrlap_KodNev f;
    f.SetPropLeiro({.Kod = 5, .Nev = QStringLiteral("Mező 5"), .Mezo_Tipus = QStringLiteral("lista1"), .Leiras = {},
                    .LU_Szulo_Nev = {}, .mezonev = {}});
    TDialogScript script;
    script.ExpectForm(QStringLiteral("Tfrm_GetValue"), [](TForm* w) {
        w->findChild<TcxTextEdit*>()->SetEditingText(QStringLiteral("   "));
        return mrOk;
    });
    // Exact asks for the whole message text; other tests pass just a part of the message they wait
    // for.
    script.Expect(QStringLiteral("A név nem lehet üres!"), QStringLiteral("OK"), TDialogScript::Exact);
    f.b_uj->click();
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select count(*) from mbur_kodnev where mezo_kod = 5")), QStringLiteral("0"));
}

// Walks through the field master: the title mark, copying, deleting, a new field with the rules of
// its dialog, and the limits once a field is in use.
TEST_F(Forms, FieldMasterTitleCopyDeleteAndKindRules)
{
    TizenketTipus();
    Tfrm_BMUrlap_Mezok f;
    f.SetUrlapTipus(1);
    EXPECT_EQ(f.ql->RecordCount(), 12);
    EXPECT_EQ(f.ql->FieldByName(QStringLiteral("c_tipus_nev"))->AsString(), QStringLiteral("Logikai érték (igen/nem)"));
    // Marks field 3 as the title and then field 4. Only 4 is left, so a type has one title field
    // at most and the latest choice wins.
    f.ql->Locate(QStringLiteral("kod"), 3);
    f.b_cimClick();
    f.ql->Locate(QStringLiteral("kod"), 4);
    f.b_cimClick();
    EXPECT_EQ(Db().QueryRows(QStringLiteral("select kod from mbur_mezo where cim")), QStringList{QStringLiteral("4")});

    Db().Exec(QStringLiteral("insert into mbur_kodnev (mezo_kod, nev, sorrend) values (5, 'Piros', 1)"));
    f.ql->Locate(QStringLiteral("kod"), 5);
    // The copy becomes field 13 and the current row. It keeps the kind, the order number and the
    // list lines, gets a star behind its name and receives its own copy of the code list.
    f.b_masolas->click();
    EXPECT_EQ(f.AktualisKod(), 13);
    EXPECT_EQ(Db().QueryRows(QStringLiteral("select m.nev, m.mezo_tipus, m.sorrend, coalesce(m.valaszthato_ertekek, ''), k.nev "
                                            "from mbur_mezo m join mbur_kodnev k on k.mezo_kod = m.kod where m.kod = 13")),
              QStringList{QStringLiteral("Mező 5*|lista1|5|Piros\nKék|Piros")});
    {
        TDialogScript script;
        script.Expect(QStringLiteral("lista értékei vannak"), QStringLiteral("OK"));
        // The current row is the fresh copy. It holds no values yet, but its code list is enough
        // to refuse the deletion.
        f.b_torles->click();
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }
    // A new field: "?" as str with order 100; the kind rules of the dialog.
    {
        TDialogScript script;
        script.ExpectForm(QStringLiteral("Tfrm_MBUR_Mezo"), [](TForm* w) {
            auto* d = static_cast<Tfrm_MBUR_Mezo*>(w);
            EXPECT_EQ(d->e_nev->Text(), QStringLiteral("?"));
            EXPECT_TRUE(d->lc_tipus->isEnabled());
            // Ticked first, so that the change to "bool" has something to take back: a check box
            // always has a value, so it cannot be mandatory.
            d->cb_kotelezo->setChecked(true);
            d->lc_tipus->SetEditValue(QStringLiteral("bool"));
            EXPECT_FALSE(d->cb_kotelezo->isChecked());
            EXPECT_FALSE(d->cb_kotelezo->isEnabled());
            // The same input serves as link, text or caption depending on the kind, and its label
            // changes with it.
            EXPECT_EQ(d->li_fix_url->text(), QStringLiteral("Felirat:"));
            EXPECT_TRUE(d->e_fix_url->isVisibleTo(d));
            d->lc_tipus->SetEditValue(QStringLiteral("fiximg"));
            EXPECT_TRUE(d->g_kep->isEnabled());
            // Back to "str": picture and caption inputs go away again. The mandatory tick does not
            // return, and the stored row confirms it with false.
            d->lc_tipus->SetEditValue(QStringLiteral("str"));
            EXPECT_FALSE(d->g_kep->isEnabled());
            EXPECT_FALSE(d->e_fix_url->isVisibleTo(d));
            d->e_nev->SetEditingText(QStringLiteral("Megjegyzés"));
            d->btnOK->click();
            return d->ModalResult();
        });
        f.b_uj->click();
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select nev || '|' || mezo_tipus || '|' || sorrend || '|' || kotelezo "
                                             "from mbur_mezo where kod = 14")),
              QStringLiteral("Megjegyzés|str|100|false"));

    // In use: a form of the type exists; the kind cannot change, the field cannot go.
    const int u = UjUrlap(1);
    Db().Exec(QStringLiteral("insert into mbur_adat (urlap_kod, mezo_kod, ertek_str) values (%1, 2, 'x')").arg(u));
    // Field 14 has no stored value at all; a form of its type is enough to count as in use.
    EXPECT_TRUE(MezoHasznalatban(14));
    f.ql->Locate(QStringLiteral("kod"), 2);
    // The handler is called directly and not through a click, because Qt does not support
    // exceptions passing through its signals. The message names the form that holds the value.
    EXPECT_EQ(RaisedMessage([&] { f.b_torlesClick(); }),
              QStringLiteral("Az adott mező használatban van a %1. számú űrlapban, ezért nem törölhető!").arg(u));
    TDialogScript script;
    script.ExpectForm(QStringLiteral("Tfrm_MBUR_Mezo"), [](TForm* w) {
        auto* d = static_cast<Tfrm_MBUR_Mezo*>(w);
        EXPECT_FALSE(d->lc_tipus->isEnabled());
        // The combo box is disabled, so the value is set from code to reach the second barrier: OK
        // checks the kind again.
        d->lc_tipus->SetEditValue(QStringLiteral("memo"));
        d->btnOK->click();
        // mrNone means the dialog stays open after the message, so the callback has to cancel it.
        EXPECT_EQ(d->ModalResult(), mrNone);
        return mrCancel;
    });
    script.Expect(QStringLiteral("A mező már használatban van, ezért a típusa nem módosítható!"), QStringLiteral("OK"));
    f.b_modositas->click();
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select mezo_tipus from mbur_mezo where kod = 2")), QStringLiteral("str"));
}

// The designer keeps a tree beside the real layout. The test changes the tree as a mouse drop
// would and checks that the layout follows, then hides an item and brings it back.
TEST_F(Forms, DesignerTreeDropMovesItemsBetweenGroups)
{
    TizenketTipus();
    TEditorHost h;
    h.Build(-1, 1, true);
    auto* d = qobject_cast<TLayoutCustomizeForm*>(h.host.Customize());
    ASSERT_NE(d, nullptr);
    d->Select(h.host.Root());
    d->NewGroup();
    TLayoutGroup* g = Csoport(&h.host, QStringLiteral("Group1"));
    ASSERT_NE(g, nullptr);
    // What a drop of node LI_M_7 onto the group leaves in the tree.
    QTreeWidgetItem* node = d->NodeOf(h.host.FindItem(QStringLiteral("LI_M_7")));
    QTreeWidgetItem* groupNode = d->NodeOf(g);
    // The node must leave its old parent first: QTreeWidgetItem does not accept a child that still
    // has one.
    node->parent()->removeChild(node);
    groupNode->insertChild(0, node);
    // Until this call only the tree has changed; ApplyTree carries its arrangement over to the
    // layout.
    d->ApplyTree();
    EXPECT_EQ(TLayoutControl::ParentGroup(h.host.FindItem(QStringLiteral("LI_M_7"))), g);
    EXPECT_FALSE(Nevek(h.host.Root()).contains(QStringLiteral("LI_M_7")));
    // The nodes are asked for again by item and not taken from the variables above, so the check
    // does not depend on the old nodes still being there.
    EXPECT_EQ(d->NodeOf(h.host.FindItem(QStringLiteral("LI_M_7")))->parent(), d->NodeOf(g));
    // Hidden items wait in the available list and come back where asked.
    d->Select(h.host.FindItem(QStringLiteral("LI_M_1")));
    d->HideSelected();
    ASSERT_EQ(d->Available()->count(), 1);
    d->Available()->setCurrentRow(0);
    d->Select(g);
    // The item goes into the group selected in the tree, behind what is already there, and not
    // back to the root where it was hidden.
    d->RestoreSelected();
    EXPECT_EQ(Nevek(g), (QStringList{QStringLiteral("LI_M_7"), QStringLiteral("LI_M_1")}));
    EXPECT_EQ(d->Available()->count(), 0);
}

}  // namespace test_customfields_test_forms
