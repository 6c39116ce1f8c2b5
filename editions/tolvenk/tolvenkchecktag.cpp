/*
 * Checks the sizes of one part against its machine, lists the warnings in a window and makes
 * registered buttons blink while there are some. Checktag copies the dataset fields into plain
 * structures, lets TolvenkSegedek::TagEllenorzes judge them and then starts or stops the timer.
 * Forms register their buttons through Jelzo and share the single window from GetCheckTagForm, so
 * the blinking reflects the part checked last, whichever form asked for it.
 */
#include "editions/tolvenk/tolvenkchecktag.h"

#include "editions/tolvenk/tolvenksegedek.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixrovid.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTimer>

using TervixRovid::MezoSzam;

namespace {

const char* const Jel = "?!?!?!";

}  // namespace

TTolvenkCheckTagForm::TTolvenkCheckTagForm(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    setupUi(this);
    SetKeyPreview(true);
    Villogo = new QTimer(this);
    Villogo->setInterval(300);
    connect(Villogo, &QTimer::timeout, this, [this] { Villogas(); });
    btnKilepes->SetModalResult(mrOk);
    connect(btnKilepes, &QPushButton::clicked, this, [this] { close(); });
}

TTolvenkCheckTagForm::~TTolvenkCheckTagForm() = default;

void TTolvenkCheckTagForm::KeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    if (Key == Qt::Key_Escape) {
        Key = 0;
        close();
        return;
    }
    TTervixDevExForm::KeyDown(Key, Shift);
}

void TTolvenkCheckTagForm::Figyelmeztetes(const QString& Szoveg) { Lista->appendPlainText(Szoveg); }

// The list box text is the only store of the warnings. The empty case is handled apart because
// splitting an empty string would give one empty entry.
QStringList TTolvenkCheckTagForm::Figyelmeztetesek() const
{
    const QString s = Lista->toPlainText();
    return s.isEmpty() ? QStringList() : s.split(QLatin1Char('\n'));
}

// A button is kept once however often its form registers it. The guarded pointers turn null when a
// form is destroyed, and the loops skip those.
void TTolvenkCheckTagForm::Jelzo(QAbstractButton* Gomb)
{
    if (!FJelzok.contains(Gomb))
        FJelzok << Gomb;
}

bool TTolvenkCheckTagForm::Checktag(TDataSet* Tag, TDataSet* Gepek)
{
    Lista->clear();
    bool van = false;
    try {
        if (Tag && Tag->Active() && !Tag->IsEmpty()) {
            TolvenkSegedek::TTagMeretek t;
            t.Maxoldal = MezoSzam(Tag, "maxoldal");
            t.MeretX = MezoSzam(Tag, "meretx");
            t.MeretY = MezoSzam(Tag, "merety");
            t.VagottX = MezoSzam(Tag, "vagottx");
            t.VagottY = MezoSzam(Tag, "vagotty");
            t.Vagas = MezoSzam(Tag, "vagas");
            t.PapirX = MezoSzam(Tag, "papirx");
            t.PapirY = MezoSzam(Tag, "papiry");
            t.Sf = Tag->FieldByName(QStringLiteral("sf"))->AsBoolean();
            if (TField* n = Tag->FindField(QStringLiteral("nonsf")))
                t.Nonsf = n->AsBoolean();
            TolvenkSegedek::TGepMeretek g;
            // If the machine is not found, g keeps its default values and the checks still run.
            if (Gepek && Gepek->Active() &&
                Gepek->Locate(QStringLiteral("kod"), Tag->FieldByName(QStringLiteral("gep"))->AsInteger())) {
                g.MaxX = MezoSzam(Gepek, "maxx");
                g.MaxY = MezoSzam(Gepek, "maxy");
                g.MinX = MezoSzam(Gepek, "minx");
                g.MinY = MezoSzam(Gepek, "miny");
            }
            for (const QString& w : TolvenkSegedek::TagEllenorzes(t, g))
                Figyelmeztetes(w);
            // Judged from the list text, which was cleared at the start, so it covers this run
            // only.
            van = !Lista->toPlainText().isEmpty();
        }
    } catch (const std::exception&) {
        van = false;
    }
    // The timer may be stopped on a blank step; without this the button would be left with no
    // text.
    for (const QPointer<QAbstractButton>& j : FJelzok)
        if (j)
            j->setText(QString::fromLatin1(Jel));
    if (van) {
        // Starting a running QTimer restarts its interval, so frequent checks could keep putting
        // off the next step.
        if (!Villogo->isActive())
            Villogo->start();
    } else {
        Villogo->stop();
    }
    return van;
}

void TTolvenkCheckTagForm::Villogas()
{
    try {
        // Four steps of 300 ms make a cycle of 1.2 s: blank, sign on grey, blank, sign on magenta.
        const int lepes = Szamlalo++ % 4;
        for (const QPointer<QAbstractButton>& j : FJelzok) {
            if (!j)
                continue;
            switch (lepes) {
            case 0:
            case 2:
                j->setText(QString());
                break;
            case 1:
                j->setText(QString::fromLatin1(Jel));
                j->setStyleSheet(QStringLiteral("background-color: rgb(237, 240, 243);"));
                break;
            default:
                j->setText(QString::fromLatin1(Jel));
                j->setStyleSheet(QStringLiteral("background-color: rgb(255, 0, 255);"));
                break;
            }
        }
    } catch (const std::exception& e) {
        TervixNaplo::NaplozHiba(QString::fromUtf8(e.what()));
    }
}

namespace TolvenkCheckTag {

// The window has no parent to delete it, so it is deleted when the application is about to quit.
// QPointer then turns null, and f is likewise remade if the window was destroyed earlier.
TTolvenkCheckTagForm* GetCheckTagForm()
{
    static QPointer<TTolvenkCheckTagForm> f;
    if (!f) {
        f = CreateForm<TTolvenkCheckTagForm>(nullptr);
        f->setParent(nullptr);
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, f.data(), [] { delete f.data(); });
    }
    return f;
}

}  // namespace TolvenkCheckTag
