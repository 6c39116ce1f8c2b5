/*
 * Asks in a modal form where dropped files should go and turns the chosen radio item into a result
 * code and, for a sub-folder, a longer target path. The item index links the steps: it selects the
 * sub-folder text, is remembered in Emlekezett for the run, and is written to the local ini file
 * when it changes.
 */
#include "communication/attachments/fajlkonyvtar.h"

#include "framework/tervixlocalappstore.h"
#include "platform/core/inifile.h"
#include "platform/editors/editors.h"

#include <QHBoxLayout>
#include <QRegularExpression>
#include <QVBoxLayout>

TFajlKonyvtarForm::TFajlKonyvtarForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    setObjectName(QStringLiteral("FajlKonyvtarForm"));
    SetCaption(QStringLiteral("Fájl csatolás/feltöltés"));
    SetPosition(poScreenCenter);
    auto* root = new QVBoxLayout(this);
    rgMuvelet = new TcxRadioGroup(this);
    rgMuvelet->setObjectName(QStringLiteral("rgMuvelet"));
    rgMuvelet->SetCaption(QStringLiteral("Művelet"));
    root->addWidget(rgMuvelet, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    btnOK = new TButton(QStringLiteral("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnMegsem = new TButton(QStringLiteral("Mégsem"), this);
    btnMegsem->setObjectName(QStringLiteral("btnMegsem"));
    buttons->addWidget(btnOK);
    buttons->addWidget(btnMegsem);
    root->addLayout(buttons);
    connect(btnOK, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
    connect(btnMegsem, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
}

TFajlKonyvtarForm::~TFajlKonyvtarForm() = default;

namespace FajlKonyvtar {

namespace {

const QString CSzakasz = QStringLiteral("Tervix");
const QString CKulcs = QStringLiteral("DefaFajlMuvelet");
// -1 means that the ini file has not been read yet.
int Emlekezett = -1;

}  // namespace

int EmlekezettValasztas()
{
    if (Emlekezett < 0)
        Emlekezett = TervixLocalAppStore::GlobalLocalAppStore()->LocalIni()->ReadInteger(CSzakasz, CKulcs, 1);
    return Emlekezett;
}

// Mappa is both input and output: it is shown in the list and changed when a sub-folder is
// accepted. Cancelling leaves it, and the remembered choice, untouched.
int FeltoltesiMappaValasztas(QString& Mappa, const QString& Alkonyvtarak)
{
    const int emlekezett = EmlekezettValasztas();
    std::unique_ptr<TFajlKonyvtarForm, TFormDeleter> f(CreateForm<TFajlKonyvtarForm>(nullptr));
    // Each item's value is its index; the sub-folder of an item is kept beside.
    QList<TcxRadioGroupItem> items;
    // Two empty entries stand for the fixed items 0 and 1, so that alk and items share indexes:
    // the first sub-folder is number 2 in both.
    QStringList alk{QString(), QString()};
    items.append({QStringLiteral("Eredeti helyén hagy és csak csatol"), 0});
    items.append({QStringLiteral("Fájl feltöltése a ") + Mappa + QStringLiteral("  könyvtárba"), 1});
    for (const QString& sor : Alkonyvtarak.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")))) {
        if (sor.trimmed().isEmpty())
            continue;
        items.append({QStringLiteral("Fájl feltöltése a ") + sor + QStringLiteral("  alkönyvtárba"), int(items.size())});
        alk.append(sor.trimmed());
    }
    f->rgMuvelet->SetItems(items);
    // Records differ in their number of sub-folders: a remembered 4 in a list of three items
    // selects 2, the last one.
    f->rgMuvelet->SetItemIndex(qBound(0, emlekezett, int(items.size()) - 1));
    f->resize(f->width(), 25 * int(items.size()) + 100);
    if (f->ShowModal() != mrOk)
        return -1;
    const int valasztas = f->rgMuvelet->ItemIndex();
    if (valasztas < 0)
        return -1;
    // All the copying items return 1; which folder was meant shows in Mappa alone.
    const int eredmeny = valasztas == 0 ? 0 : 1;
    if (valasztas >= 2) {
        const QString al = alk.at(valasztas);
        QString alap = Mappa;
        // Both branches join with a single slash: "/srv/12/" with "\Terv", and "/srv/12" with
        // "Terv", both give "/srv/12/Terv".
        if (al.startsWith(QLatin1Char('\\')) || al.startsWith(QLatin1Char('/'))) {
            while (alap.endsWith(QLatin1Char('/')) || alap.endsWith(QLatin1Char('\\')))
                alap.chop(1);
            Mappa = alap + QString(al).replace(QLatin1Char('\\'), QLatin1Char('/'));
        } else {
            if (!alap.endsWith(QLatin1Char('/')))
                alap += QLatin1Char('/');
            Mappa = alap + QString(al).replace(QLatin1Char('\\'), QLatin1Char('/'));
        }
    }
    // Compared with the remembered value, not the bounded one, so accepting a selection that had
    // to be bounded also stores it.
    if (valasztas != emlekezett) {
        Emlekezett = valasztas;
        TIniFile* ini = TervixLocalAppStore::GlobalLocalAppStore()->LocalIni();
        ini->WriteInteger(CSzakasz, CKulcs, valasztas);
        ini->UpdateFile();
    }
    return eredmeny;
}

}  // namespace FajlKonyvtar
