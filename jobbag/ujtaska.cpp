#include "jobbag/ujtaska.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "platform/db/fields.h"

#include <QPointer>
#include <QRegularExpression>
#include "platform/core/utf8.h"

namespace {
QPointer<TUjTaskaForm> GUjTaska;
}  // namespace

TUjTaskaForm::TUjTaskaForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    setupUi(this);
    UtanCombo->addItems({L("Új munka"), L("Változatlan utángyártás"), L("Módosított utángyártás"), L("Javítás"),
                         L("Altáska"), L("Grafikai"), L("Sorozat")});
    UtanCombo->setCurrentIndex(0);
    lcMasolas->hide();
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    connect(btnMegsem, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
}

TUjTaskaForm::~TUjTaskaForm() = default;

void TUjTaskaForm::SetRejtettSzam(bool Rejtett, const QString& Taskaszam)
{
    FRejtettSzam = Rejtett;
    lblSzam->setVisible(!Rejtett);
    Szam->setVisible(!Rejtett);
    if (Rejtett)
        Szam->setText(Taskaszam);
}

void TUjTaskaForm::btnOKClick()
{
    if (FRejtettSzam) {
        SetModalResult(mrOk);
        return;
    }
    const QString s = Szam->text().trimmed();
    if (s.isEmpty()) {
        frmTervixMsgDialog::TervixErrorMessage(TervixCommonTools::CrossTrans(L("Nem adott meg táskaszámot!")));
        return;
    }
    if (TervixQuery::SQLHasRows(L("select szam from taska where taskaszam=:t"), {L("t")}, {s})) {
        frmTervixMsgDialog::TervixErrorMessage(TervixCommonTools::CrossTrans(L("Ez a táskaszám már létezik!")));
        return;
    }
    Szam->setText(s);
    SetModalResult(mrOk);
}

namespace UjTaska {

QString KovetkezoSzam(const QString& Taskaszam)
{
    static const QRegularExpression re(QStringLiteral("^(\\D*)(\\d+)(\\D*)$"));
    const QRegularExpressionMatch m = re.match(Taskaszam.trimmed());
    if (!m.hasMatch())
        return QString();
    const QString szamjegyek = m.captured(2);
    const qlonglong uj = szamjegyek.toLongLong() + 1;
    const QString elotag = m.captured(1).startsWith(u'X', Qt::CaseInsensitive) ? m.captured(1).left(1) : QString();
    return elotag + QString::number(uj).rightJustified(szamjegyek.size(), u'0');
}

void TaskaszamGeneralas(QString& Szam)
{
    TervixNaplo::Naploz(L("Táskaszám generálás kezdete."));
    std::unique_ptr<TTervixQuery> q(
        CreateTervixQuery(nullptr, L("select taskaszam from taska order by szam desc limit 20")));
    q->Open();
    QString legjobb;
    qlonglong max = -1;
    for (; !q->Eof(); q->Next()) {
        const QString k = KovetkezoSzam(q->FieldByName(L("taskaszam"))->AsString());
        static const QRegularExpression digits(QStringLiteral("\\d+"));
        const qlonglong v = digits.match(k).captured(0).toLongLong();
        if (!k.isEmpty() && v > max) {
            max = v;
            legjobb = k;
        }
    }
    if (legjobb.isEmpty())
        legjobb = L("1");
    while (TervixQuery::SQLHasRows(L("select szam from taska where taskaszam=:t"), {L("t")}, {legjobb}))
        legjobb = KovetkezoSzam(legjobb);
    Szam = legjobb;
    TervixNaplo::Naploz(L("Táskaszám generálás vége."));
}

TUjTaskaForm* UjTaska_Szam_Bekeres()
{
    if (!GUjTaska)
        GUjTaska = CreateForm<TUjTaskaForm>(nullptr);
    GUjTaska->SetRejtettSzam(false);
    GUjTaska->Szam->clear();
    GUjTaska->UtanCombo->setCurrentIndex(0);
    GUjTaska->lcMasolas->hide();
    return GUjTaska.data();
}

TUjTaskaForm* UjTaska_Masolas_Sajat_Szammal(const QString& Taskaszam)
{
    TUjTaskaForm* d = UjTaska_Szam_Bekeres();
    d->SetRejtettSzam(true, Taskaszam);
    d->lcMasolas->show();
    return d;
}

TUjTaskaForm* UjTaskaAblak()
{
    if (!GUjTaska)
        GUjTaska = CreateForm<TUjTaskaForm>(nullptr);
    return GUjTaska.data();
}

void UjTaskaFelszabaditas()
{
    if (GUjTaska) {
        TUjTaskaForm* f = GUjTaska.data();
        GUjTaska = nullptr;
        f->Free();
    }
}

}  // namespace UjTaska
