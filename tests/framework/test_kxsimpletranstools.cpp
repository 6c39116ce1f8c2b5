// The translator: Hungarian passes through untouched, English and Romanian
// dictionaries translate texts, constants and a form's captions, and the
// user can switch back to Hungarian.

#include "framework/kxsimpletranstools.h"

#include "platform/core/exceptions.h"
#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"
#include "tests/support/raised.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

namespace test_kxsimpletranstools {

using tvxtest::RaisedMessage;

using kxsimpletranstools::GlobalTransTool;

namespace {

// The default language code, in the upper-case form that LangCode() answers with. Tests also pass
// "hun" to SelectLang and still compare the result with this constant.
const QString Hun = QStringLiteral("HUN");

// Each entry is the Hungarian text, an equal sign and the translation. Keys carry no accelerator
// mark or closing colon, so "&Mentés:" is looked up as "Mentés". A line break or an equal sign
// inside a value is written as a word between triple backslashes, so "a\\\eqsign\\\b" comes out as
// "a=b". The last entry has a key with an empty value, which has to count as untranslated.
const QStringList EngCross = {
    QStringLiteral("Mentés=Save"),
    QStringLiteral("Mégse=Cancel"),
    QStringLiteral("Név=Name"),
    QStringLiteral("Cím=Address"),
    QStringLiteral("Aktív=Active"),
    QStringLiteral("Általános=General"),
    QStringLiteral("Partner adatok=Partner data"),
    QStringLiteral("Adatok mentése=Save the data"),
    QStringLiteral("Két sor=First\\\\\\CRLF\\\\\\second"),
    QStringLiteral("Egyenlőség=a\\\\\\eqsign\\\\\\b"),
    QStringLiteral("Üres="),
};

// Holds the eight plain captions that TPartnerForm uses, under the same keys as the English list.
// "Általános" translates to "General" in both languages, so that caption alone can't show which
// dictionary was applied.
const QStringList RomCross = {
    QStringLiteral("Mentés=Salvare"),
    QStringLiteral("Mégse=Anulare"),
    QStringLiteral("Név=Nume"),
    QStringLiteral("Cím=Adresă"),
    QStringLiteral("Aktív=Activ"),
    QStringLiteral("Általános=General"),
    QStringLiteral("Partner adatok=Date partener"),
    QStringLiteral("Adatok mentése=Salvarea datelor"),
};

// The global translator back in Hungarian after each test.
class TransTest : public ::testing::Test {
protected:
    // The global tool outlives each test, so a language left selected would change what the next
    // test sees. GoogleTest runs this after a failed assertion too.
    void TearDown() override
    {
        // The default language needs no dictionary, so both lists can stay empty.
        GlobalTransTool()->SelectLang(Hun, {}, {});
        // An empty function removes the handler. One left behind could hold references to local
        // variables of a test that has already ended.
        GlobalTransTool()->SetOnCantTranslate({});
    }
};

}  // namespace

TEST(TransTool, WithoutInitEveryTextComesBackUnchanged)
{
    TKXSimpleTransTool tool;
    EXPECT_EQ(tool.LangCode(), Hun);
    EXPECT_TRUE(tool.IsDefLang());
    EXPECT_TRUE(tool.IsHunLang());
    // Accelerator and colon survive as well, because nothing is taken apart when there is no
    // translation to look up.
    EXPECT_EQ(tool.CrossTransEx(QStringLiteral("&Mentés:")), QStringLiteral("&Mentés:"));
    tool.SelectLang(QStringLiteral("ENG"), EngCross, {});   // ignored before Init
    EXPECT_EQ(tool.LangCode(), Hun);
    QString out;
    // EngCross does hold "Mentés", so false shows that the early SelectLang loaded nothing. The
    // out parameter still receives the source text, which lets a caller use it without looking at
    // the result.
    EXPECT_FALSE(tool.CrossTrans(QStringLiteral("Mentés"), out));
    EXPECT_EQ(out, QStringLiteral("Mentés"));
}

TEST(TransTool, HungarianCostsNothing)
{
    TKXSimpleTransTool tool;
    // Even a cross dictionary handed in is not looked at in the default language.
    tool.Init(Hun, EngCross, {});
    // Counts the texts reported as untranslatable. "Ismeretlen" is such a miss in the English test
    // below, but must not be reported in the default language.
    int misses = 0;
    tool.SetOnCantTranslate([&](const QString&) { ++misses; });
    const QString text = QStringLiteral("&Mentés:");
    const QString result = tool.CrossTransEx(text);
    EXPECT_EQ(result, text);
    // QString shares its buffer between copies until one is changed, so equal data pointers prove
    // that the text was returned without being rebuilt. Comparing the contents alone would not
    // show this.
    EXPECT_EQ(result.constData(), text.constData());   // the same string, not a copy
    EXPECT_EQ(tool.CrossTransEx(QStringLiteral("Ismeretlen")), QStringLiteral("Ismeretlen"));
    EXPECT_EQ(misses, 0);
}

TEST(TransTool, EnglishCrossLookups)
{
    TKXSimpleTransTool tool;
    tool.Init(Hun, {}, {});
    // The code is given in lower case on purpose: LangCode() is expected to answer "ENG" further
    // down.
    tool.SelectLang(QStringLiteral("eng"), EngCross, {});
    // Collects the misses in the order they are reported, over the whole case table, because the
    // tool and its handler are shared by the cases.
    QStringList misses;
    tool.SetOnCantTranslate([&](const QString& t) { misses.append(t); });
    struct TCase {
        const char* Name;
        QString In, Out;
    };
    // The first three rows reach the same entry, "Mentés=Save". The accelerator is dropped while
    // the colon is put back, a lower-case first letter carries over to give "save", and an
    // all-capitals source gets the dictionary's own spelling, "Save", not "SAVE".
    const TCase cases[] = {
        {"accelerator and colon", QStringLiteral("&Mentés:"), QStringLiteral("Save:")},
        {"lower-case first letter", QStringLiteral("mentés"), QStringLiteral("save")},
        {"all capitals", QStringLiteral("MENTÉS"), QStringLiteral("Save")},
        {"line break token", QStringLiteral("Két sor"), QStringLiteral("First\r\nsecond")},
        {"equal sign token, any case", QStringLiteral("Egyenlőség"), QStringLiteral("a=b")},
        {"empty value is no translation", QStringLiteral("Üres"), QStringLiteral("Üres")},
        {"unknown text", QStringLiteral("Ismeretlen"), QStringLiteral("Ismeretlen")},
        {"empty text", QString(), QString()},
    };
    for (const TCase& c : cases) {
        // Puts the case name into each failure message, since the assertion line is the same for
        // the whole table.
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(tool.CrossTransEx(c.In), c.Out);
    }
    // The list is compared exactly. A key with an empty value is reported just like an unknown
    // text, while the empty source text is not reported, and neither are the three spellings of
    // "Mentés".
    EXPECT_EQ(misses, (QStringList{QStringLiteral("Üres"), QStringLiteral("Ismeretlen")}));
    EXPECT_EQ(tool.LangCode(), QStringLiteral("ENG"));
    EXPECT_FALSE(tool.IsDefLang());
    EXPECT_FALSE(tool.IsHunLang());
    EXPECT_EQ(tool.CrossTrans2(QStringLiteral("Mégse")), QStringLiteral("Cancel"));

    QStringList list = {QStringLiteral("Mentés"), QStringLiteral("&Mégse"), QStringLiteral("Egyéb")};
    // The list is changed in place, item by item. "Egyéb" has no entry and keeps its place and
    // text, so the indexes of the list stay valid.
    tool.ListCrossTransEx(list);
    EXPECT_EQ(list, (QStringList{QStringLiteral("Save"), QStringLiteral("Cancel"), QStringLiteral("Egyéb")}));
}

TEST(TransTool, SwitchingBackToHungarianWorks)
{
    TKXSimpleTransTool tool;
    // The constants given to Init belong to the default language. They have to survive the change
    // to Romanian, because the way back passes empty lists.
    tool.Init(Hun, {}, {QStringLiteral("MSG_OK=Rendben")});
    tool.SelectLang(QStringLiteral("ROM"), RomCross, {QStringLiteral("MSG_OK=Bine")});
    EXPECT_EQ(tool.CrossTransEx(QStringLiteral("Mentés")), QStringLiteral("Salvare"));
    EXPECT_EQ(tool.ConstTrans(QStringLiteral("MSG_OK"), QString()), QStringLiteral("Bine"));
    // 1048 and 1038 are the Windows locale identifiers of Romanian and Hungarian.
    EXPECT_EQ(tool.LocaleID(), 1048);
    EXPECT_EQ(tool.HTMLLangCode(), QStringLiteral("ro"));

    tool.SelectLang(QStringLiteral("hun"), {}, {});
    EXPECT_EQ(tool.LangCode(), Hun);
    EXPECT_TRUE(tool.IsDefLang());
    EXPECT_EQ(tool.CrossTransEx(QStringLiteral("Mentés")), QStringLiteral("Mentés"));
    // "Rendben" can only come from the list given to Init, since the SelectLang call above passed
    // no constants. It also shows that the Romanian "Bine" no longer applies.
    EXPECT_EQ(tool.ConstTrans(QStringLiteral("MSG_OK"), QString()), QStringLiteral("Rendben"));
    EXPECT_EQ(tool.LocaleID(), 1038);
    EXPECT_EQ(tool.HTMLLangCode(), QStringLiteral("hu"));

    // A third change shows that returning to the default language does not block a later
    // dictionary.
    tool.SelectLang(QStringLiteral("ENG"), EngCross, {});
    EXPECT_EQ(tool.CrossTransEx(QStringLiteral("Mentés")), QStringLiteral("Save"));
    EXPECT_EQ(tool.HTMLLangCode(), QStringLiteral("en"));
}

TEST(TransTool, InMemoryRowsAndBooleanDisplayValues)
{
    TKXSimpleTransTool tool;
    tool.Init(Hun, {}, {});
    // The two boolean words are added for this test only, as the shared dictionary has no entry
    // for them.
    tool.SelectLang(QStringLiteral("ENG"), EngCross + QStringList{QStringLiteral("igen=yes"), QStringLiteral("nem=no")}, {});

    TClientDataSet cds;
    cds.FieldDefs().Add(QStringLiteral("nev"), ftString, 40);
    cds.FieldDefs().Add(QStringLiteral("aktiv"), ftBoolean);
    cds.CreateDataSet();
    for (const QString& text : {QStringLiteral("Név"), QStringLiteral("Cím"), QStringLiteral("Ismeretlen")}) {
        cds.Append();
        cds.FieldByName(QStringLiteral("nev"))->SetAsString(text);
        cds.Post();
    }
    // Rewrites the named field in the rows of the dataset. The unknown third text has to stay,
    // giving Name, Address, Ismeretlen.
    tool.MemdataCrossTransEx(&cds, QStringLiteral("nev"));
    QStringList texts;
    // Starts from First() again, so the check does not depend on where the translation left the
    // cursor.
    for (cds.First(); !cds.Eof(); cds.Next())
        texts << cds.FieldByName(QStringLiteral("nev"))->AsString();
    EXPECT_EQ(texts, (QStringList{QStringLiteral("Name"), QStringLiteral("Address"), QStringLiteral("Ismeretlen")}));

    auto* aktiv = dynamic_cast<TBooleanField*>(cds.FieldByName(QStringLiteral("aktiv")));
    // A fatal assertion, because the lines after it use the pointer.
    ASSERT_NE(aktiv, nullptr);
    // One string holds both display texts, separated by a semicolon. They are translated one by
    // one: the dictionary has "igen" and "nem" but no entry for "igen;nem".
    aktiv->SetDisplayValues(QStringLiteral("igen;nem"));
    tool.DisplayValueCrossTransEx(aktiv);
    EXPECT_EQ(aktiv->DisplayValues(), QStringLiteral("yes;no"));

    tool.SelectLang(Hun, {}, {});
    // Set again because the English pass replaced the Hungarian words with "yes;no".
    aktiv->SetDisplayValues(QStringLiteral("igen;nem"));
    tool.DisplayValueCrossTransEx(aktiv);   // the default language leaves them alone
    EXPECT_EQ(aktiv->DisplayValues(), QStringLiteral("igen;nem"));
}

TEST(TransTool, ConstantsFallBackToTheDefaultLanguage)
{
    TKXSimpleTransTool tool;
    // Before Init there are no constants at all, so the text given as default is the answer.
    EXPECT_EQ(tool.ConstTrans(QStringLiteral("MSG_X"), QStringLiteral("alap")), QStringLiteral("alap"));
    // Base constants are added before Init and have to be kept through both Init and SelectLang.
    // Their language code may be in either case, as "hun" and "ENG" show.
    tool.Add_Base_Const(QStringLiteral("MSG_SAVE"), QStringLiteral("Mentés"), QStringLiteral("hun"));
    tool.Add_Base_Const(QStringLiteral("MSG_SAVE"), QStringLiteral("Save"), QStringLiteral("ENG"));
    // The line break word is in lower case here and in upper case in EngCross, and both must
    // become a carriage return and line feed.
    tool.Init(Hun, {}, {QStringLiteral("MSG_ONLY_HU=Csak magyarul\\\\\\crlf\\\\\\két sorban")});
    tool.SelectLang(QStringLiteral("ENG"), EngCross, {QStringLiteral("MSG_LOADED=Loaded")});

    struct TCase {
        const char* Name;
        QString Key, Def, Out;
    };
    // Each row ends at a different source. "MSG_SAVE" exists in both languages and the selected
    // one wins, "MSG_ONLY_HU" is found only in the Hungarian constants, and "MSG_NONE" is found
    // nowhere, which leaves the text given by the caller.
    const TCase cases[] = {
        {"base constant of the language", QStringLiteral("MSG_SAVE"), QString(), QStringLiteral("Save")},
        {"loaded constant", QStringLiteral("MSG_LOADED"), QString(), QStringLiteral("Loaded")},
        {"default language's constant", QStringLiteral("MSG_ONLY_HU"), QString(), QStringLiteral("Csak magyarul\r\nkét sorban")},
        {"default text", QStringLiteral("MSG_NONE"), QStringLiteral("tartalék"), QStringLiteral("tartalék")},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(tool.ConstTrans(c.Key, c.Def), c.Out);
    }
    // With no constant and an empty default text there is nothing to return, so the call raises.
    // The message is compared in full, including the key it names.
    EXPECT_EQ(RaisedMessage([&] { tool.ConstTrans(QStringLiteral("MSG_NONE"), QString()); }),
              QStringLiteral("The language constanst doesn't exist/A nyelvi konstans nem található: \"MSG_NONE\"!"));
}

TEST(TransTool, LanguageCodeTables)
{
    TKXSimpleTransTool tool;
    struct TItem {
        QString Code;
        int Index;
    };
    // The second argument of the call, 7, is the answer for a code outside this table. DEU
    // therefore gives 7, although LangIndexOf below knows it.
    const TItem items[] = {{QStringLiteral("HUN"), 0}, {QStringLiteral("eng"), 1}, {QStringLiteral("Rom"), 2}, {QStringLiteral("DEU"), 7}};
    for (const TItem& i : items) {
        SCOPED_TRACE(i.Code.toStdString());
        EXPECT_EQ(tool.GetItemIndexFromLangCode(i.Code, 7), i.Index);
    }
    EXPECT_EQ(tool.GetLangCodeFromItemIndex(1, QStringLiteral("X")), QStringLiteral("ENG"));
    EXPECT_EQ(tool.GetLangCodeFromItemIndex(2, QStringLiteral("X")), QStringLiteral("ROM"));
    // Valid item indexes are 0 to 2, so 3 and -1 are the nearest values outside at either end.
    // Both return the caller's fallback.
    EXPECT_EQ(tool.GetLangCodeFromItemIndex(3, QStringLiteral("X")), QStringLiteral("X"));
    EXPECT_EQ(tool.GetLangCodeFromItemIndex(-1, QStringLiteral("X")), QStringLiteral("X"));

    // This table is longer and ordered differently from the item indexes above: ROM is 5 here but
    // 2 there, so the two kinds of index can't be exchanged. The two arrays are parallel and must
    // be kept in step.
    const char* codes3[] = {"HUN", "ENG", "DEU", "FRA", "SPA", "ROM"};
    const char* codes2[] = {"HU", "EN", "DE", "FR", "ES", "RO"};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(codes3[i]);
        EXPECT_EQ(kxsimpletranstools::LangIndexOf(QString::fromLatin1(codes3[i]).toLower()), i);
        EXPECT_EQ(kxsimpletranstools::LangCode2Of(QLatin1String(codes3[i])), QLatin1String(codes2[i]));
    }
    EXPECT_EQ(kxsimpletranstools::LangIndexOf(QStringLiteral("ITA")), -1);
    EXPECT_EQ(kxsimpletranstools::LangCode2Of(QStringLiteral("ITA")), QString());

    tool.Init(Hun, {}, {});
    // A language can have a two-letter code in the table and still no locale data: for DEU the
    // locale ID is 0 and the HTML code is empty.
    tool.SelectLang(QStringLiteral("deu"), {}, {});
    EXPECT_EQ(tool.LocaleID(), 0);
    EXPECT_EQ(tool.HTMLLangCode(), QString());
}

namespace {

// A small partner form with the kinds of captions a form has.
struct TPartnerForm {
    // The form is held by value and owns the other objects through Qt's parent links, so the raw
    // pointers below are valid exactly as long as this struct and must not be deleted.
    QWidget Form;
    QLabel* lblNev;
    QPushButton* btnMentes;
    QGroupBox* grpCim;
    QCheckBox* chkAktiv;
    QAction* actMegse;
    QTabWidget* pages;
    QTableWidget* grid;
    QComboBox* cmbNev;
    // Its caption does have a translation, so only the ignore list can keep it in Hungarian.
    QLabel* lblIgnored;
    QLineEdit* edtNev;

    TPartnerForm()
    {
        Form.setWindowTitle(QStringLiteral("Partner adatok"));
        auto* layout = new QVBoxLayout(&Form);
        lblNev = new QLabel(QStringLiteral("&Név:"), &Form);
        btnMentes = new QPushButton(QStringLiteral("&Mentés"), &Form);
        btnMentes->setToolTip(QStringLiteral("Adatok mentése"));
        grpCim = new QGroupBox(QStringLiteral("Cím"), &Form);
        // The check box is a child of the group box, not of the form. Translation therefore has to
        // go down more than one level, and translating the group box alone reaches it too.
        chkAktiv = new QCheckBox(QStringLiteral("Aktív"), grpCim);
        actMegse = new QAction(QStringLiteral("Mégse"), &Form);
        Form.addAction(actMegse);
        pages = new QTabWidget(&Form);
        pages->addTab(new QWidget, QStringLiteral("Általános"));
        grid = new QTableWidget(1, 2, &Form);
        grid->setHorizontalHeaderLabels({QStringLiteral("Név"), QStringLiteral("Cím")});
        // The item text is a dictionary key on purpose. It is data the user picks, so it must stay
        // Hungarian although "Mentés" could be translated.
        cmbNev = new QComboBox(&Form);
        cmbNev->setEditable(true);
        cmbNev->addItem(QStringLiteral("Mentés"));
        lblIgnored = new QLabel(QStringLiteral("Mentés"), &Form);
        edtNev = new QLineEdit(QStringLiteral("  "), &Form);
        // The list type is spelled out because the pointers have different types and could not be
        // deduced. The check box is left out, as it lives inside the group box.
        for (QWidget* w : std::initializer_list<QWidget*>{lblNev, btnMentes, grpCim, pages, grid, cmbNev, lblIgnored, edtNev})
            layout->addWidget(w);
    }
};

}  // namespace

TEST_F(TransTest, FormCaptionsInEnglishAndRomanian)
{
    // Name is expected with the label's colon. The grid header has the same word without one, so
    // its check cuts off the last character: "Nume:" becomes "Nume".
    struct TCase {
        const char* Lang;
        QStringList Cross;
        QString Title, Name, Save, SaveTip, Address, Active, Cancel, General;
    };
    const TCase cases[] = {
        {"ENG", EngCross, QStringLiteral("Partner data"), QStringLiteral("Name:"), QStringLiteral("Save"),
         QStringLiteral("Save the data"), QStringLiteral("Address"), QStringLiteral("Active"),
         QStringLiteral("Cancel"), QStringLiteral("General")},
        {"ROM", RomCross, QStringLiteral("Date partener"), QStringLiteral("Nume:"), QStringLiteral("Salvare"),
         QStringLiteral("Salvarea datelor"), QStringLiteral("Adresă"), QStringLiteral("Activ"),
         QStringLiteral("Anulare"), QStringLiteral("General")},
    };
    GlobalTransTool()->Init(Hun, {}, {});
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Lang);
        GlobalTransTool()->SelectLang(QLatin1String(c.Lang), c.Cross, {});
        // A new form for each language, because translation overwrites the captions: after the
        // English pass "Save" is no longer a key that the Romanian dictionary could find.
        TPartnerForm f;
        TTervixForditoObjektum translator;
        // Has to come before FormTranslation, which changes the captions at once.
        translator.IgnoreThem({f.lblIgnored});
        EXPECT_TRUE(translator.FormTranslation(&f.Form, true));
        EXPECT_EQ(f.Form.windowTitle(), c.Title);
        EXPECT_EQ(f.lblNev->text(), c.Name);
        EXPECT_EQ(f.btnMentes->text(), c.Save);
        EXPECT_EQ(f.btnMentes->toolTip(), c.SaveTip);
        EXPECT_EQ(f.grpCim->title(), c.Address);
        EXPECT_EQ(f.chkAktiv->text(), c.Active);
        EXPECT_EQ(f.actMegse->text(), c.Cancel);
        EXPECT_EQ(f.pages->tabText(0), c.General);
        EXPECT_EQ(f.grid->horizontalHeaderItem(0)->text(), c.Name.chopped(1));
        EXPECT_EQ(f.grid->horizontalHeaderItem(1)->text(), c.Address);
        // Data and ignored objects stay as they are.
        EXPECT_EQ(f.cmbNev->currentText(), QStringLiteral("Mentés"));
        EXPECT_EQ(f.lblIgnored->text(), QStringLiteral("Mentés"));
        EXPECT_EQ(f.edtNev->text(), QStringLiteral("  "));

        // Translated once only.
        f.lblNev->setText(QStringLiteral("Név"));
        // The label was set back to a text that the dictionary knows, so an actual second pass
        // would show as "Name".
        EXPECT_FALSE(translator.FormTranslation(&f.Form, true));
        EXPECT_EQ(f.lblNev->text(), QStringLiteral("Név"));
    }

    // Back to Hungarian: a new form keeps its own texts.
    GlobalTransTool()->SelectLang(Hun, {}, {});
    TPartnerForm f;
    TTervixForditoObjektum translator;
    // The call reports success in the default language too, though no caption changes. Even the
    // accelerator in "&Mentés" is kept.
    EXPECT_TRUE(translator.FormTranslation(&f.Form, true));
    EXPECT_EQ(f.Form.windowTitle(), QStringLiteral("Partner adatok"));
    EXPECT_EQ(f.btnMentes->text(), QStringLiteral("&Mentés"));
    EXPECT_EQ(f.grid->horizontalHeaderItem(0)->text(), QStringLiteral("Név"));
}

TEST_F(TransTest, FormClassCheckAndPropertyEvent)
{
    GlobalTransTool()->Init(Hun, {}, {});
    GlobalTransTool()->SelectLang(QStringLiteral("ENG"), EngCross, {});
    TPartnerForm f;
    TKXSimpleTransObject translator;
    // With true as second argument only a window is accepted. The group box has a parent, so the
    // call is refused and nothing is touched.
    EXPECT_FALSE(translator.FormTranslation(f.grpCim, true));   // not a form
    EXPECT_EQ(f.grpCim->title(), QStringLiteral("Cím"));

    QStringList seen;
    // The handler sees a property before its text is replaced. Clearing translateIt keeps the
    // original text, and filling transText overrides the dictionary.
    translator.SetOnPropertyTranslation([&](TKXSimpleTransObject* sender, QObject* main, QObject*,
                                            const QString& prop, const QString& defText,
                                            bool& translateIt, QString& transText) {
        EXPECT_EQ(sender, &translator);
        seen.append(prop + u'=' + defText);
        if (main == f.btnMentes && prop == QLatin1String("toolTip"))
            translateIt = false;
        if (main == f.chkAktiv)
            transText = QStringLiteral("Enabled");
    });
    // The same object is accepted once the form check is off, so the refused call above did not
    // mark it as already translated.
    EXPECT_TRUE(translator.FormTranslation(f.grpCim, false));
    EXPECT_EQ(f.grpCim->title(), QStringLiteral("Address"));
    // The dictionary would give "Active", so this text can only come from the handler.
    EXPECT_EQ(f.chkAktiv->text(), QStringLiteral("Enabled"));
    EXPECT_TRUE(seen.contains(QStringLiteral("title=Cím")));
    EXPECT_TRUE(seen.contains(QStringLiteral("text=Aktív")));

    translator.TranslateThis(f.btnMentes);
    EXPECT_EQ(f.btnMentes->text(), QStringLiteral("Save"));
    // The text and the tooltip of one button are decided separately: the handler held back only
    // the tooltip.
    EXPECT_EQ(f.btnMentes->toolTip(), QStringLiteral("Adatok mentése"));

    // A translated window freed before its translator.
    auto* dialog = new QWidget;
    dialog->setWindowTitle(QStringLiteral("Mentés"));
    EXPECT_TRUE(translator.FormTranslation(dialog, true));
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Save"));
    // The translator is destroyed after this, at the end of the test, and must not touch the
    // window it once translated.
    delete dialog;
}

}  // namespace test_kxsimpletranstools
