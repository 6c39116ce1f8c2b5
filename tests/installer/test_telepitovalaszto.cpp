// The chooser window and the module tables.
#include "installer/tervixtelepitovalaszto.h"

#include "framework/frmtervixmsgdialog.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/layoutcontrol.h"
#include "tests/installer/installertest.h"
#include "tests/support/envscope.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QStyle>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace test_telepitovalaszto {

using namespace TervixTelepitoValaszto;

namespace {

using TChooser = std::unique_ptr<TfrmTervixTelepitoValaszto, TFormDeleter>;

TChooser Chooser(const QList<TupdModul>& modulok)
{
    SetTelepitoModulok(modulok);
    return TChooser(CreateForm<TfrmTervixTelepitoValaszto>(nullptr));
}

QStringList ComboItems(const QComboBox* c)
{
    QStringList items;
    for (int i = 0; i < c->count(); ++i)
        items << c->itemText(i);
    return items;
}

// Sends a key press (a held key's repeat when repeat) to w, as the keyboard would.
void PressKey(QWidget* w, Qt::Key key, bool repeat = false)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(), repeat);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(), repeat);
    QApplication::sendEvent(w, &release);
}

// The message box on the script's screen: it shows the style's icon of
// that kind, and a held Return's repeat does not answer it.
std::function<void(const TDialogRequest&)> ShowsIconAndIgnoresRepeats(QStyle::StandardPixmap kind)
{
    return [kind](const TDialogRequest& r) {
        auto* box = qobject_cast<Tfrm_TervixMsgDialog*>(r.Dialog);
        ASSERT_NE(box, nullptr);
        ASSERT_FALSE(box->dlc_Ikon->isHidden());
        const int size = box->style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, box);
        EXPECT_EQ(box->i_Ikon->pixmap().toImage(),
                  box->style()->standardIcon(kind, nullptr, box).pixmap(size, size).toImage());
        box->SetModalResult(mrNone);
        PressKey(box->b_OK, Qt::Key_Return, true);
        PressKey(box, Qt::Key_Return, true);
        EXPECT_EQ(box->ModalResult(), mrNone) << "a repeated Return answered the box";
    };
}

}  // namespace

TEST(TelepitoModulok, NamesListsAndInstallTable)
{
    const QStringList pairs = TelepitoModulNevek().split(QLatin1Char(';'));
    ASSERT_EQ(pairs.size(), CupdModulDarab);
    EXPECT_EQ(pairs.first(), QStringLiteral("suTeszt=Teszt"));
    EXPECT_EQ(pairs.at(suVendor), QStringLiteral("suVendor=TervixVendor"));
    EXPECT_EQ(pairs.last(), QStringLiteral("suAlapanyagLeltarSeged=TXQ (TervixPRO Alapanyag leltár Segéd)"));

    // Offered order is kept; a module without a display name is skipped.
    SetTelepitoModulok({suVendor, TupdModul(77), suAutomataRaktarGyujto, suTervixPRO});
    EXPECT_EQ(TelepitoModulLista(), QStringLiteral("TervixVendor;ZUZ (Automata Raktár Gyűjtő);TervixPRO"));
    SetTelepitoModulok({});
    EXPECT_EQ(TelepitoModulLista(), QString());

    struct Case {
        const char* name;
        TupdModul modul;
    };
    const Case byName[] = {
        {"TervixVendor", suVendor},
        {"tervixvendor", suVendor},
        {"TERVIXKLISÉ", suKlise},
        {"TMG (Általános Mobil Gyűjtő)", suAltalanosMobilGyujto},
        {"TervixPRO DEV", suTervixPRO_DEV},
        {"Tervix Vendor", suTeszt},
        {"", suTeszt},
    };
    for (const Case& c : byName) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TelepitoModulByName(QString::fromUtf8(c.name)), c.modul);
    }

    int installable = 0;
    for (int i = 0; i < CupdModulDarab; ++i) {
        TTelepitoBejegyzes b;
        installable += TelepitoBejegyzes(TupdModul(i), b) ? 1 : 0;
    }
    EXPECT_EQ(installable, 11);
    TTelepitoBejegyzes b;
    ASSERT_TRUE(TelepitoBejegyzes(suVendor, b));
    EXPECT_EQ(b.Almappa, QStringLiteral("Vendor"));
    EXPECT_EQ(b.Program, QStringLiteral("TervixVendor.exe"));
    ASSERT_TRUE(TelepitoBejegyzes(suKeszletKomissio, b));
    EXPECT_EQ(b.Program, QStringLiteral("Keszlet_Komissiozas_Net_4.exe"));
    for (TupdModul m : {suTeszt, suOnlineVJB, suTervixPRO_DEV, suFlexo, suLabelLite}) {
        SCOPED_TRACE(int(m));
        EXPECT_FALSE(TelepitoBejegyzes(m, b));
    }
    EXPECT_EQ(AlapCelMappa(), QDir::homePath() + QStringLiteral("/TervixPRO/"));
    EXPECT_TRUE(AdatvedelmiCim().endsWith(QStringLiteral("/adatvedelmi")));
}

TEST(TelepitoValaszto, OneModuleIsPreselectedAndWaitsForConsent)
{
    TChooser f = Chooser({suVendor});
    EXPECT_EQ(f->Caption(), QStringLiteral("Tervix Telepítő"));
    EXPECT_EQ(f->BorderStyle(), bsToolWindow);
    EXPECT_FALSE(!f->dxLayoutItem3->isHidden());
    EXPECT_TRUE(!f->dxLayoutItem9->isHidden());
    EXPECT_EQ(f->cxLabel2->text(), QStringLiteral("TervixVendor"));
    EXPECT_EQ(f->cxComboBox1->currentText(), QStringLiteral("TervixVendor"));
    EXPECT_EQ(f->cxTextEdit1->text(), AlapCelMappa());
    EXPECT_TRUE(f->cxTextEdit1->isReadOnly());
    EXPECT_TRUE(f->cbShortcut->isChecked());
    EXPECT_TRUE(f->cbRun->isChecked());
    EXPECT_TRUE(f->cbAdatvedelmi->isEnabled());
    EXPECT_FALSE(f->cbAdatvedelmi->isChecked());
    EXPECT_FALSE(f->btnOk->isEnabled());
    f->cbAdatvedelmi->click();
    EXPECT_TRUE(f->btnOk->isEnabled());
    f->cbAdatvedelmi->click();
    EXPECT_FALSE(f->btnOk->isEnabled());
}

TEST(TelepitoValaszto, SeveralModulesNeedAChoiceAndConsent)
{
    TChooser f = Chooser({suTervixPRO, suOnline, suVendor});
    EXPECT_TRUE(!f->dxLayoutItem3->isHidden());
    EXPECT_FALSE(!f->dxLayoutItem9->isHidden());
    EXPECT_EQ(ComboItems(f->cxComboBox1), (QStringList{"TervixPRO", "TervixOnline", "TervixVendor"}));
    EXPECT_EQ(f->cxComboBox1->currentIndex(), -1);
    EXPECT_EQ(f->cxComboBox1->maxVisibleItems(), 3);
    EXPECT_FALSE(f->cbAdatvedelmi->isEnabled());
    f->cbAdatvedelmi->setChecked(true);   // consent without a module is not enough
    EXPECT_FALSE(f->btnOk->isEnabled());
    f->cxComboBox1->setCurrentIndex(2);
    EXPECT_TRUE(f->cbAdatvedelmi->isEnabled());
    EXPECT_TRUE(f->btnOk->isEnabled());
    f->cbAdatvedelmi->click();
    EXPECT_FALSE(f->btnOk->isEnabled());
}

TEST(TelepitoValaszto, AnEmptyArrayOffersTheDefaultPair)
{
    QStringList items;
    bool labelShown = true;
    TDialogScript script;
    script.ExpectForm(QStringLiteral("TfrmTervixTelepitoValaszto"), [&](TForm* form) {
        auto* f = qobject_cast<TfrmTervixTelepitoValaszto*>(form);
        items = ComboItems(f->cxComboBox1);
        labelShown = !f->dxLayoutItem9->isHidden();
        f->btnCancel->click();
        return f->ModalResult();
    });
    ShowTelepitoValaszto({});
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    EXPECT_EQ(items, (QStringList{"TervixPRO", "TervixOnline"}));
    EXPECT_FALSE(labelShown);
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_EQ(qobject_cast<TfrmTervixTelepitoValaszto*>(w), nullptr) << "the chooser is freed";
}

TEST(TelepitoValaszto, ClicksThatLeaveTheChooserOpen)
{
    QTemporaryDir dir;
    const QString cel = dir.filePath(QStringLiteral("cel"));
    {
        // The browse button takes the chosen folder with a trailing delimiter.
        TChooser f = Chooser({suVendor});
        TDialogScript script;
        script.ExpectFile(TDialogKind::SelectFolder, QString(), cel);
        f->cxButton1->click();
        EXPECT_EQ(f->cxTextEdit1->text(), cel + QLatin1Char('/'));
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }
    {
        // "Nem" to the wipe question: nothing happens.
        TChooser f = Chooser({suVendor});
        f->cxTextEdit1->setText(cel);
        f->cbAdatvedelmi->click();
        TDialogScript script;
        script.Expect(QStringLiteral("A telepítés során a célmappa minden tartalma törlésre kerül!"),
                      QStringLiteral("Nem"), TDialogScript::Exact);
        f->btnOk->click();
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
        EXPECT_FALSE(QFileInfo::exists(cel));
        EXPECT_EQ(f->ModalResult(), mrNone);
    }
    {
        // A target folder that cannot be created.
        TChooser f = Chooser({suVendor});
        f->cxTextEdit1->setText(QStringLiteral("/proc/nem-hozhato-letre/"));
        f->cbAdatvedelmi->click();
        TDialogScript script;
        script.Expect(QStringLiteral("célmappa minden tartalma"), QStringLiteral("Igen"))
            .Expect(QStringLiteral("Nem sikerült létrehozni a cél mappát!"), QStringLiteral("OK"), TDialogScript::Exact);
        f->btnOk->click();
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
        EXPECT_EQ(f->ModalResult(), mrNone);
    }
    {
        // A module with a display name but no install entry.
        TChooser f = Chooser({suFlexo});
        EXPECT_EQ(f->cxLabel2->text(), QStringLiteral("TervixFlexo"));
        f->cxTextEdit1->setText(cel);
        f->cbAdatvedelmi->click();
        TDialogScript script;
        script.Expect(QStringLiteral("célmappa minden tartalma"), QStringLiteral("Igen"))
            .Expect(QStringLiteral("Ez a modul jelenleg nem elérhető!"), QStringLiteral("OK"), TDialogScript::Exact);
        f->btnOk->click();
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
        EXPECT_EQ(f->ModalResult(), mrNone);
        EXPECT_TRUE(QFileInfo(cel).isDir()) << "the target folder is made before the module is looked up";
        EXPECT_FALSE(QFileInfo::exists(cel + QStringLiteral("/Flexo")));
        EXPECT_TRUE(f->cbAdatvedelmi->isChecked());
    }
}

// Return in the chooser starts the install; the wipe question and the
// failure box carry their kind's icon and ignore a held Return's repeats.
TEST(TelepitoValaszto, ReturnStartsTheInstallAndItsBoxesCarryTheirIcons)
{
    QTemporaryDir dir;
    const QString cel = dir.filePath(QStringLiteral("cel/"));
    bool defaultButton = false;
    TDialogScript script;
    script.ExpectForm(QStringLiteral("TfrmTervixTelepitoValaszto"), [&](TForm* form) {
        auto* f = qobject_cast<TfrmTervixTelepitoValaszto*>(form);
        defaultButton = f->btnOk->isDefault() && !f->cxButton1->isDefault();
        f->cxTextEdit1->setText(cel);
        f->cbAdatvedelmi->click();
        f->cxTextEdit1->setFocus();
        PressKey(f->cxTextEdit1, Qt::Key_Return);
        f->btnCancel->click();
        return f->ModalResult();
    });
    script.Expect(QStringLiteral("célmappa minden tartalma"), QStringLiteral("Igen"))
        .Inspect(ShowsIconAndIgnoresRepeats(QStyle::SP_MessageBoxWarning));
    script.Expect(QStringLiteral("Ez a modul jelenleg nem elérhető!"), QStringLiteral("OK"))
        .Inspect(ShowsIconAndIgnoresRepeats(QStyle::SP_MessageBoxCritical));
    ShowTelepitoValaszto({suFlexo});
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    EXPECT_TRUE(defaultButton);
    EXPECT_TRUE(QFileInfo(cel).isDir());
}

// The folder picker opens in the folder typed, or its nearest existing
// ancestor while the target is not made yet.
TEST(TelepitoValaszto, TheFolderPickerOpensInTheChosenPath)
{
    QTemporaryDir dir;
    TChooser f = Chooser({suVendor});
    f->cxTextEdit1->setText(dir.filePath(QStringLiteral("TervixPRO/")));
    TDialogScript script;
    script.ExpectFile(TDialogKind::SelectFolder, QString(), QString())
        .Inspect([&](const TDialogRequest& r) { EXPECT_EQ(r.Directory, dir.path()); });
    f->cxButton1->click();
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    EXPECT_EQ(f->cxTextEdit1->text(), dir.filePath(QStringLiteral("TervixPRO/")));
}

// The privacy link is a stop of Tab, and Space or Enter on it opens the
// page as a click does (through the desktop's opener, here a script that
// writes down what it was given).
TEST(TelepitoValaszto, TheLinkIsReachedByTabAndOpensBySpace)
{
    QTemporaryDir dir;
    const QString megnyitott = dir.filePath(QStringLiteral("megnyitott.txt"));
    {
        QFile s(dir.filePath(QStringLiteral("xdg-open")));
        ASSERT_TRUE(s.open(QIODevice::WriteOnly));
        s.write(QStringLiteral("#!/bin/sh\nprintf '%s' \"$1\" > '%1'\n").arg(megnyitott).toUtf8());
        s.close();
        s.setPermissions(s.permissions() | QFileDevice::ExeOwner);
    }
    tvxtest::TEnvScope path("PATH", dir.path().toLocal8Bit() + ':' + qgetenv("PATH"));
    TChooser f = Chooser({suVendor});
    f->show();
    f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.get()));
    f->cbAdatvedelmi->setFocus();
    bool reached = false;
    for (int i = 0; i < 12 && !reached; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached = QApplication::focusWidget() == f->cxLabel1;
    }
    ASSERT_TRUE(reached) << "Tab never reaches the link";
    QTest::keyClick(f->cxLabel1, Qt::Key_Space);
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFileInfo(megnyitott).size() > 0; }, 5000));
    QFile m(megnyitott);
    ASSERT_TRUE(m.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(m.readAll()), f->cxLabel1->text());
    f->hide();
}

// A module folder that cannot be made: the box keeps its words and names the
// folder and the system's reason under them, the log holds both, and the
// chooser's controls are disabled while the run goes.
TEST(TelepitoValaszto, AFolderThatCannotBeMadeIsNamedWithItsReasonWhileTheChooserWaits)
{
    TChooser f = Chooser({suVendor});
    f->cxTextEdit1->setText(QStringLiteral("/proc/"));
    f->cbAdatvedelmi->click();
    installertest::TNaploFigyelo naplo;
    QStringList elerheto;
    TDialogScript script;
    script.Expect(QStringLiteral("célmappa minden tartalma"), QStringLiteral("Igen"))
        .Expect(QStringLiteral("Nem sikerült kitakarítani a cél mappát!\n/proc/Vendor: "), QStringLiteral("OK"))
        .Inspect([&](const TDialogRequest&) {
            const QList<QWidget*> vezerlok{f->cxTextEdit1, f->cxButton1, f->cbShortcut, f->cbRun,
                                           f->cbAdatvedelmi, f->cxLabel1, f->btnCancel, f->btnOk};
            for (QWidget* w : vezerlok)
                if (w->isEnabled())
                    elerheto << w->objectName();
        });
    f->btnOk->click();
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    EXPECT_TRUE(elerheto.isEmpty()) << elerheto.join(QStringLiteral(", ")).toStdString();
    EXPECT_EQ(f->ModalResult(), mrOk) << "the chooser closes whatever the run reported";
    const int sor = naplo.Hol(QStringLiteral("Nem sikerült kitakarítani a cél mappát: /proc/Vendor: "));
    ASSERT_GE(sor, 0) << naplo.Szoveg().toStdString();
    EXPECT_GT(naplo.Sorok().at(sor).section(QStringLiteral("/proc/Vendor: "), 1).trimmed().size(), 3)
        << "the reason is named";
}

}  // namespace test_telepitovalaszto
