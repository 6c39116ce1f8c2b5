// HTML template texts on the test server, and the editing window's pool.
#include "ui/html_sablonszoveg.h"
#include "ui/framedbhtmleditor.h"
#include "ui/framenagyhtmleditor.h"
#include "ui/htmleditor.h"

#include "framework/tervixquery.h"
#include "platform/db/clientdataset.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/gui/dialogs.h"
#include "tests/support/businesssuite.h"

#include <QComboBox>
#include <QLineEdit>
#include "platform/grid/cxgrid.h"
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>

#include "tests/ui/uitestenv.h"

#include <gtest/gtest.h>

namespace test_sablonszoveg {

namespace {

// Registered during static initialisation, so the environment is in place before the first test
// creates a window.
[[maybe_unused]] auto* env = ::testing::AddGlobalTestEnvironment(new THtmlUiEnvironment);

// Joins the two sides of a template insertion: the sabszov table on the test server, which holds
// the templates, and an in-memory data set that plays the caller whose memo field receives them.
class Sablonszoveg : public tvxtest::BusinessSuite {
protected:
    void SetUp() override
    {
        // The object name becomes the first half of the template key: "Partner" and the field
        // megjegyzes give "partner.megjegyzes", in lower case. Renaming either one disconnects the
        // caller from the rows inserted by the tests.
        Caller.setObjectName("Partner");
        Caller.FieldDefs().Add("megjegyzes", ftMemo);
        Caller.CreateDataSet();
        // One posted record with an empty memo, so the first insertion meets an empty target.
        Caller.Append();
        Caller.Post();
    }
    // The tests compare complete row lists and group counts, so template rows left behind by
    // another test would break them.
    tvxtest::TTruncateEachTest FEmpty{Db(), {QStringLiteral("sabszov")}};
    TClientDataSet Caller;
};

TEST_F(Sablonszoveg, PlainTextTemplatesBecomeParagraphsAndInsertWrapsInOneBody)
{
    // The rows cover plain text with a line break and angle brackets, ready HTML, an empty text,
    // and another field's text. Opening the window converts the first; the last keeps its plain
    // form because its key differs.
    Db().Exec("insert into sabszov (mezo, cimke, szoveg) values"
              " ('partner.megjegyzes', 'Köszönés', E'Tisztelt Ügyfelünk!\\r\\nÜdvözlettel: <Nyomda>'),"
              " ('partner.megjegyzes', 'Köszönés', '<P>Már HTML</P>'),"
              " ('partner.megjegyzes', 'Ajánlat', ''),"
              " ('masik.mezo', NULL, 'marad szöveg')");
    bool inserted = false;
    TDialogScript s;
    // Registered first but run later: SablonokClick opens the modal window, and this callback then
    // works on it from inside that call.
    s.ExpectForm("THTML_SablonszovegForm", [&](TForm* f) {
        auto* w = static_cast<THTML_SablonszovegForm*>(f);
        // The rows are HTML in the database as soon as the window is up.
        EXPECT_EQ(Db().QueryRows("select szoveg from sabszov order by id").join(u'|').toStdString(),
                  QStringList({"<P>Tisztelt Ügyfelünk!<br>Üdvözlettel: &#060;Nyomda&#062;</P>", "<P>Már HTML</P>", "",
                               "marad szöveg"}).join(u'|').toStdString());
        EXPECT_EQ(w->Mezo, "partner.megjegyzes");
        EXPECT_TRUE(w->Csoportositva);  // two labels
        EXPECT_EQ(w->CimkeCombo->count(), 2);
        // Grouped by label, the first group open, the other closed.
        TcxGridViewData* rows = w->GridView->ViewData();
        EXPECT_EQ(w->GridView->GroupedColumnCount(), 1);
        // Three rows: the open group Ajánlat, its one record, and the closed group Köszönés. The
        // two records of the closed group do not count as rows.
        EXPECT_EQ(rows->RowCount(), 3);
        // Leaves early, because the checks below address rows 0 to 2 directly.
        if (rows->RowCount() != 3)
            return mrCancel;
        EXPECT_TRUE(rows->Rows(0).IsGroup() && rows->Rows(0).Expanded());
        EXPECT_TRUE(rows->Rows(1).IsData());
        EXPECT_TRUE(rows->Rows(2).IsGroup() && !rows->Rows(2).Expanded());
        EXPECT_EQ(rows->Rows(2).DisplayTexts(0), "Köszönés");
        // The filter goes to the grid's find panel.
        w->e_szures->setText("html");
        // The search ignores case and looks at the shown text: "html" finds "Már HTML" and none of
        // the other two templates.
        EXPECT_EQ(w->GridView->DataController()->FilteredRecordCount(), 1);
        w->e_szures->clear();
        EXPECT_EQ(w->GridView->DataController()->FilteredRecordCount(), 3);
        w->btnOsszecsuk->click();
        EXPECT_FALSE(rows->Rows(0).Expanded());
        // The data set keeps its own order, apart from the grouping on the screen. Its first
        // record is the Köszönés text, although the grid shows Ajánlat at the top.
        w->q_Szoveg->First();
        // Empty target: the template alone inside one body.
        w->Felvesz();
        const QString first = Caller.FieldByName("megjegyzes")->AsString();
        EXPECT_TRUE(first.startsWith("<BODY>") && first.endsWith("</BODY>")) << first.toStdString();
        EXPECT_TRUE(first.contains("Tisztelt Ügyfelünk!"));
        // A target with text: the template after a carriage return.
        w->GridView->DataController()->SetFocusedRecordIndex(1);
        EXPECT_EQ(w->q_Szoveg->FieldByName("szoveg")->AsString(), "<P>Már HTML</P>");
        w->Felvesz();
        const QString second = Caller.FieldByName("megjegyzes")->AsString();
        EXPECT_TRUE(second.contains(QStringLiteral("\r<P>Már HTML</P></BODY>"))) << second.toStdString();
        // The second insertion must open up the existing body and put the template inside it.
        // Simply appending would leave two BODY elements in the field.
        EXPECT_EQ(second.count("<BODY>"), 1) << second.toStdString();
        // A new text gets the field key without touching the label.
        w->UjSablonClick();
        w->q_Szoveg->FieldByName("szoveg")->SetAsString("<P>új</P>");
        w->btnMent->click();
        // Set as the last step, so the check after the window closes also proves that the callback
        // ran through to its end.
        inserted = true;
        return mrOk;
    });
    TDBHtmlEditorFrame frame;
    TDataSource src;
    src.SetDataSet(&Caller);
    frame.SetDataBinding(&src, "megjegyzes");
    EXPECT_EQ(frame.SablonKulcs(), "partner.megjegyzes");
    frame.SablonokClick();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_TRUE(inserted);
    // The test filled in just the text, so the key found here was supplied by the window itself.
    EXPECT_EQ(Db().QueryValue("select mezo from sabszov where szoveg = '<P>új</P>'"), "partner.megjegyzes");
    // The frame shows the field after the window.
    EXPECT_TRUE(frame.HtmlEditor->toPlainText().contains("Már HTML"));
}

TEST_F(Sablonszoveg, OneLabelIsNotGrouped)
{
    Db().Exec("insert into sabszov (mezo, cimke, szoveg) values ('partner.megjegyzes', 'A', '<P>x</P>')");
    THTML_SablonszovegForm w;
    w.Mezo = "partner.megjegyzes";
    // The order counts: Mezo selects which rows SetSQL loads, and SetCimkeCombo then decides on
    // grouping from the labels. One distinct label leaves the grid flat.
    w.SetSQL();
    w.SetCimkeCombo();
    EXPECT_FALSE(w.Csoportositva);
    EXPECT_EQ(w.GridView->GroupedColumnCount(), 0);
    ASSERT_EQ(w.GridView->ViewData()->RowCount(), 1);
    // The grid shows the template as plain text, so the paragraph tags are gone from the displayed
    // value.
    EXPECT_EQ(w.GridView->ViewData()->Rows(0).DisplayTexts(w.gcSablon->Index()), "x");
}

TEST(HtmlEditorWindow, CloseUnchangedReturnsFalseAndPoolOverflow)
{
    QString html = "<p>marad</p>";
    {
        TDialogScript s;
        s.ExpectForm("THTMLEditorForm", [](TForm* f) {
            auto* w = static_cast<THTMLEditorForm*>(f);
            EXPECT_EQ(w->Caption(), "Tervix HTML Szerkesztő");
            // With nothing changed, leaving must not ask anything. No question is scripted here,
            // so one would show up in the report.
            w->KilepesClick();
            return w->ModalResult();
        });
        EXPECT_FALSE(HtmlEditor::HTMLSzerkesztes(html, QString()));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(html, "<p>marad</p>");
    {
        // Changed and saved on the question.
        TDialogScript s;
        s.ExpectForm("THTMLEditorForm", [](TForm* f) {
            auto* w = static_cast<THTMLEditorForm*>(f);
            // The cursor of a freshly opened editor is at the start, so the typed text comes
            // before the existing word and gives "új marad".
            w->EditorFrame->E->textCursor().insertText("új ");
            w->KilepesClick();
            return w->ModalResult();
        });
        s.Expect("Elmenti a változtatásokat?", "Igen");
        EXPECT_TRUE(HtmlEditor::HTMLSzerkesztes(html, QString()));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_TRUE(html.contains("új marad")) << html.toStdString();

    // Six visible windows: a seventh is made outside the pool and freed after use.
    QList<THTMLEditorForm*> open;
    // The windows have to be shown, because a hidden window of the pool counts as free and would
    // be handed out again instead of a new one.
    for (int i = 0; i < 6; ++i) {
        open << HtmlEditor::AcquireEditorForm();
        open.last()->show();
    }
    EXPECT_EQ(HtmlEditor::PoolCount(), 6);
    // QPointer turns null when its object is deleted. Checking it right after the release proves
    // that the extra window is destroyed at once and not at some later event.
    QPointer<THTMLEditorForm> seventh = HtmlEditor::AcquireEditorForm();
    EXPECT_FALSE(open.contains(seventh.data()));
    HtmlEditor::ReleaseEditorForm(seventh);
    EXPECT_TRUE(seventh.isNull());
    // For pooled windows, release keeps the object. The count stays at 6, and the next request
    // gets the first window back because it is hidden by then.
    for (THTMLEditorForm* f : open) {
        f->hide();
        HtmlEditor::ReleaseEditorForm(f);
    }
    EXPECT_EQ(HtmlEditor::PoolCount(), 6);
    EXPECT_EQ(HtmlEditor::AcquireEditorForm(), open.first());
}

}  // namespace

}  // namespace test_sablonszoveg
