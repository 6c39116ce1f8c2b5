// Designer forms with bound editors: the fields a .ui declares are shown and
// written, whichever of the data source and the data set's opening comes
// first; the default layout of a layout control placed from its stored
// form; and every .ui of the tree promotes the platform's controls as the
// one list of promoted widgets says.
#include "platform/core/exceptions.h"
#include "platform/db/clientdataset.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/editors/editors.h"
#include "platform/gui/layoutcontrol.h"

#include "ui_boundform.h"

#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QMap>
#include <QSpinBox>
#include <QXmlStreamReader>

#include "tests/support/qtprinters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>

namespace test_formbinding {

namespace {

// A window of the fixture form, its data source made before or after the
// form's set-up.
class TBoundWindow : public QWidget {
public:
    explicit TBoundWindow(bool sourceFirst)
    {
        ds.FieldDefs().Add(QStringLiteral("kod"), ftInteger);
        ds.FieldDefs().Add(QStringLiteral("nev"), ftWideString, 40);
        if (sourceFirst)
            MakeSource();
        ui.setupUi(this);
    }
    void MakeSource()
    {
        src = new TDataSource(this);
        src->setObjectName(QStringLiteral("dsCikk"));
        src->SetDataSet(&ds);
    }
    void Fill()
    {
        ds.CreateDataSet();
        for (const auto& [kod, nev] : {std::pair{7, "Alma"}, std::pair{8, "Barack"}}) {
            ds.Append();
            ds.FieldByName(QStringLiteral("kod"))->SetAsInteger(kod);
            ds.FieldByName(QStringLiteral("nev"))->SetAsString(QString::fromUtf8(nev));
            ds.Post();
        }
        ds.First();
    }
    QString Shown() const
    {
        return QStringLiteral("%1|%2|%3").arg(ui.edKod->SpinBox()->text(), ui.edNev->LineEdit()->text(),
                                              ui.lblNev->text());
    }
    TClientDataSet ds;
    TDataSource* src = nullptr;
    Ui::TBoundForm ui;
};

}  // namespace

}  // namespace test_formbinding

// Resources are registered from the global namespace.
static void InitBoundFormResources()
{
    Q_INIT_RESOURCE(boundform);
}

namespace test_formbinding {

namespace {

QByteArray DefaultLayout()
{
    InitBoundFormResources();
    QFile f(QStringLiteral(":/layouts/boundform.layout.xml"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

}  // namespace

TEST(FormBinding, TheDeclaredFieldsAreShownAndWrittenInEveryOrder)
{
    struct TCase {
        const char* name;
        bool sourceFirst;   // data source made before the form's set-up
        bool openFirst;     // data set opened before it is reached
    };
    for (const TCase& c : {TCase{"source, then open", true, false}, TCase{"open, then source", true, true},
                           TCase{"source after set-up, shown", false, false},
                           TCase{"source after set-up, open first", false, true}}) {
        SCOPED_TRACE(c.name);
        TBoundWindow w(c.sourceFirst);
        if (c.openFirst)
            w.Fill();
        if (!w.src) {
            w.MakeSource();
            EXPECT_EQ(w.ui.edNev->DataBinding()->DataSource(), nullptr);
            w.show();
        }
        EXPECT_EQ(w.ui.edNev->DataBinding()->DataSource(), w.src);
        EXPECT_EQ(w.ui.lblNev->DataSource(), w.src);
        if (!c.openFirst)
            w.Fill();
        EXPECT_EQ(w.Shown(), QStringLiteral("7|Alma|Alma"));
        w.ds.Next();
        EXPECT_EQ(w.Shown(), QStringLiteral("8|Barack|Barack"));
        // Typed into, the edit writes its field; the label follows the field.
        w.ui.edNev->SetEditingText(QStringLiteral("Körte"));
        EXPECT_EQ(w.ds.State(), dsEdit);
        EXPECT_EQ(w.ds.FieldByName(QStringLiteral("nev"))->AsString(), QStringLiteral("Körte"));
        EXPECT_EQ(w.ui.lblNev->text(), QStringLiteral("Körte"));
        w.ds.Post();
        w.ds.Close();
        EXPECT_EQ(w.Shown(), QStringLiteral("0||"));
    }
}

TEST(FormBinding, ANameNotFoundLeavesTheEditUnboundUntilItIsThere)
{
    TBoundWindow w(true);
    w.Fill();
    w.ui.edNev->setProperty("dataSource", QStringLiteral("dsNincs"));
    EXPECT_EQ(w.ui.edNev->DataBinding()->DataSource(), nullptr);
    EXPECT_EQ(w.ui.edNev->Text(), QString());
    EXPECT_EQ(w.ui.edNev->property("dataSource").toString(), QStringLiteral("dsNincs"));
    w.src->setObjectName(QStringLiteral("dsNincs"));
    w.show();
    EXPECT_EQ(w.ui.edNev->DataBinding()->DataSource(), w.src);
    EXPECT_EQ(w.ui.edNev->Text(), QStringLiteral("Alma"));

    // No window around it: no data source to find.
    TcxDBTextEdit free;
    free.setProperty("dataSource", QStringLiteral("dsCikk"));
    free.setProperty("dataField", QStringLiteral("nev"));
    free.show();
    EXPECT_EQ(free.DataBinding()->DataSource(), nullptr);
    EXPECT_EQ(free.property("dataField").toString(), QStringLiteral("nev"));
    // A source set by pointer names itself.
    free.DataBinding()->SetDataSource(w.src);
    EXPECT_EQ(free.property("dataSource").toString(), QStringLiteral("dsNincs"));
    EXPECT_EQ(free.Text(), QStringLiteral("Alma"));
}

TEST(FormBinding, TheDefaultLayoutPlacesTheFormsControlsWithTheirCaptions)
{
    TBoundWindow w(true);
    w.Fill();
    TLayoutControl* lc = w.ui.lcMain;
    lc->CreateDefaultLayout(DefaultLayout(), QStringLiteral("BoundForm"));
    auto* kod = qobject_cast<TLayoutItem*>(lc->FindItem(QStringLiteral("liKod")));
    ASSERT_NE(kod, nullptr);
    EXPECT_EQ(kod->Control(), w.ui.edKod);
    EXPECT_EQ(kod->Caption(), QStringLiteral("Kód:"));
    TLayoutGroup* cikk = TLayoutControl::ParentGroup(kod);
    ASSERT_NE(cikk, nullptr);
    EXPECT_EQ(cikk->Caption(), QStringLiteral("Cikk"));
    EXPECT_EQ(cikk->Direction(), ldHorizontal);
    EXPECT_EQ(cikk->IndexOf(kod), 0);
    EXPECT_EQ(TLayoutControl::ParentGroup(lc->FindItem(QStringLiteral("liLabel"))), lc->Root());
    // Still bound after the move into its item.
    EXPECT_EQ(w.Shown(), QStringLiteral("7|Alma|Alma"));

    // The user's stored layout goes over it; the default is made once only.
    const QByteArray user = QByteArray(DefaultLayout())
                                .replace("<Item name=\"liKod\" control=\"edKod\" caption=\"Kód:\"/>", "")
                                .replace("<Item name=\"liLabel\"", "<Item name=\"liKod\"/><Item name=\"liLabel\"");
    lc->RestoreFromBytes(user, QStringLiteral("BoundForm"));
    EXPECT_EQ(TLayoutControl::ParentGroup(kod), lc->Root());
    lc->CreateDefaultLayout(DefaultLayout(), QStringLiteral("BoundForm"));
    EXPECT_EQ(lc->Items().size(), 3);
    EXPECT_EQ(TLayoutControl::ParentGroup(kod), cikk);
}

TEST(FormBinding, ADefaultLayoutNamingNoControlChangesNothing)
{
    for (const char* bad : {"control=\"edNincs\"", "control=\"\"", "control=\"grpCikk\""}) {
        SCOPED_TRACE(bad);
        TBoundWindow w(true);
        const QByteArray stream = QByteArray(DefaultLayout()).replace("control=\"edNev\"", bad);
        EXPECT_THROW(w.ui.lcMain->CreateDefaultLayout(stream, QStringLiteral("BoundForm")), Exception);
        EXPECT_TRUE(w.ui.lcMain->Items().isEmpty());
        EXPECT_EQ(w.ui.edNev->parentWidget(), w.ui.lcMain);
    }
}

namespace {

struct TPromoted {
    QString Extends, Header;
    bool operator==(const TPromoted&) const = default;
};

// class -> base and header of every customwidget in a .ui or widget box file.
QMap<QString, TPromoted> Promotions(const QString& path)
{
    QMap<QString, TPromoted> result;
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader x(&f);
    QString cls;
    TPromoted p;
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement() && x.name() == QLatin1String("customwidget")) {
            cls.clear();
            p = {};
        } else if (x.isStartElement() && x.name() == QLatin1String("class")) {
            cls = x.readElementText();
        } else if (x.isStartElement() && x.name() == QLatin1String("extends")) {
            p.Extends = x.readElementText();
        } else if (x.isStartElement() && x.name() == QLatin1String("header")) {
            p.Header = x.readElementText();
        } else if (x.isEndElement() && x.name() == QLatin1String("customwidget")) {
            result.insert(cls, p);
        }
    }
    EXPECT_FALSE(x.hasError()) << path.toStdString() << ": " << x.errorString().toStdString();
    return result;
}

}  // namespace

TEST(FormBinding, EveryFormPromotesThePlatformControlsAsRegistered)
{
    const QString root = qEnvironmentVariable("TERVIX_SOURCE_DIR");
    ASSERT_FALSE(root.isEmpty());
    const QMap<QString, TPromoted> registered = Promotions(root + "/platform/gui/promotedwidgets.xml");
    ASSERT_TRUE(registered.contains(QStringLiteral("TcxDBTextEdit")));
    for (auto it = registered.cbegin(); it != registered.cend(); ++it) {
        EXPECT_TRUE(QFile::exists(root + "/" + it->Header)) << it.key().toStdString();
    }
    int forms = 0;
    QDirIterator files(root, {QStringLiteral("*.ui")}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        if (QDir(root).relativeFilePath(path).startsWith(QLatin1String("build")))
            continue;
        ++forms;
        const QMap<QString, TPromoted> used = Promotions(path);
        for (auto it = used.cbegin(); it != used.cend(); ++it) {
            if (registered.contains(it.key())) {
                EXPECT_EQ(*it, registered.value(it.key())) << path.toStdString() << ": " << it.key().toStdString();
            }
        }
    }
    EXPECT_GE(forms, 5);
}

namespace {

struct TFormButton {
    QString Name, Text;
    bool Default = false, Cancel = false;
};

// The push buttons of a .ui file with their text and their default and
// cancel marks.
QList<TFormButton> FormButtons(const QString& path)
{
    QList<TFormButton> result;
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader x(&f);
    QStringList elements;                         // the open elements, outermost first
    QList<std::optional<TFormButton>> widgets;    // the open widgets, buttons or not
    QString property;                             // the innermost widget's open property
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement()) {
            const QString name = x.name().toString();
            const bool inProperty = elements.size() >= 2 && elements.last() == QLatin1String("property")
                                 && elements.at(elements.size() - 2) == QLatin1String("widget");
            if (name == QLatin1String("widget")) {
                const QStringView cls = x.attributes().value(QLatin1String("class"));
                if (cls == QLatin1String("TButton") || cls == QLatin1String("QPushButton"))
                    widgets.append(TFormButton{x.attributes().value(QLatin1String("name")).toString(), {}, false, false});
                else
                    widgets.append(std::nullopt);
            } else if (name == QLatin1String("property") && !elements.isEmpty()
                       && elements.last() == QLatin1String("widget")) {
                property = x.attributes().value(QLatin1String("name")).toString();
            } else if (inProperty && widgets.last()
                       && (property == QLatin1String("text") || property == QLatin1String("default")
                           || property == QLatin1String("cancel"))) {
                // the value's element is read to its end here
                const QString value = x.readElementText(QXmlStreamReader::IncludeChildElements);
                TFormButton& b = *widgets.last();
                if (property == QLatin1String("text"))
                    b.Text = value;
                else if (property == QLatin1String("default"))
                    b.Default = value == QLatin1String("true");
                else
                    b.Cancel = value == QLatin1String("true");
                continue;
            }
            elements.append(name);
        } else if (x.isEndElement() && !elements.isEmpty()) {
            if (elements.takeLast() == QLatin1String("widget")) {
                if (widgets.last())
                    result << *widgets.last();
                widgets.removeLast();
            }
        }
    }
    EXPECT_FALSE(x.hasError()) << path.toStdString() << ": " << x.errorString().toStdString();
    return result;
}

}  // namespace

// Enter and Esc press only marked buttons: a form with "OK" marks a default
// (the OK or the button its window names), no default finishes a document
// (closes, saves, prints, sends, creates or starts one), and every "Mégsem"
// and "Bezárás" is marked to cancel.
TEST(FormBinding, EveryFormMarksADefaultBesideItsOkAndItsMegsemToCancel)
{
    const QString root = qEnvironmentVariable("TERVIX_SOURCE_DIR");
    ASSERT_FALSE(root.isEmpty());
    int oks = 0;
    QDirIterator files(root, {QStringLiteral("*.ui")}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        const QString rel = QDir(root).relativeFilePath(path);
        if (rel.startsWith(QLatin1String("build")))
            continue;
        const QList<TFormButton> buttons = FormButtons(path);
        const bool hasDefault = std::any_of(buttons.cbegin(), buttons.cend(), [](const TFormButton& b) { return b.Default; });
        for (const TFormButton& b : buttons) {
            const QString text = QString(b.Text).remove(QLatin1Char('&'));
            if (text.compare(QLatin1String("OK"), Qt::CaseInsensitive) == 0) {
                ++oks;
                EXPECT_TRUE(hasDefault) << rel.toStdString() << ": " << b.Name.toStdString() << " and no default";
            }
            if (text == QStringLiteral("Mégsem") || text == QStringLiteral("Mégse") || text == QStringLiteral("Bezárás")) {
                EXPECT_TRUE(b.Cancel) << rel.toStdString() << ": " << b.Name.toStdString() << " not marked to cancel";
            }
            // What Enter may press: a button that confirms, chooses, searches,
            // previews or closes, or the installer's "Telepítés", which asks first.
            static const QStringList enter{
                QStringLiteral("OK"),        QStringLiteral("Rendben"), QStringLiteral("Bezárás"),  QStringLiteral("Bezár"),
                QStringLiteral("Kiválaszt"), QStringLiteral("Választ"), QStringLiteral("Mehet"),    QStringLiteral("Képernyő"),
                QStringLiteral("Keresés"),   QStringLiteral("Felvesz"), QStringLiteral("Előre"),    QStringLiteral("Telepítés"),
            };
            if (b.Default) {
                EXPECT_TRUE(enter.contains(text, Qt::CaseInsensitive))
                    << rel.toStdString() << ": \"" << text.toStdString() << "\" takes Enter";
            }
        }
    }
    EXPECT_GT(oks, 100);
}

}  // namespace test_formbinding
