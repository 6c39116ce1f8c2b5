#include "finishedgoods/karuszallitoadatok.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <memory>
#include "platform/core/utf8.h"

TfrmKaruSzallitoAdatok::TfrmKaruSzallitoAdatok(QObject* owner)
    : TForm(owner)
{
    SetCaption(L("Szállítólevél adatai"));
    auto* l = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    l->addLayout(f);
    const auto szam = [this](const char* nev) {
        auto* s = new QSpinBox(this);
        s->setObjectName(QString::fromLatin1(nev));
        s->setRange(0, 99999);
        return s;
    };
    memMegjegyzes = new QPlainTextEdit(this);
    memMegjegyzes->setObjectName(QStringLiteral("memMegjegyzes"));
    f->addRow(L("Megjegyzés"), memMegjegyzes);
    f->addRow(L("Raklap"), seRaklap = szam("seRaklap"));
    f->addRow(L("Raklap 2"), seRaklap2 = szam("seRaklap2"));
    f->addRow(L("Visszahozott raklap"), seVisszaRaklap = szam("seVisszaRaklap"));
    f->addRow(L("Fuvar"), seFuvar = szam("seFuvar"));
    auto* b = new QDialogButtonBox(this);
    btnOk = b->addButton(L("OK"), QDialogButtonBox::AcceptRole);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnMegsem = b->addButton(L("Mégsem"), QDialogButtonBox::RejectRole);
    btnMegsem->setObjectName(QStringLiteral("btnMegsem"));
    btnOk->setDefault(true);
    l->addWidget(b);
    connect(btnOk, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
    connect(btnMegsem, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
}

bool KaruSzallitoAdatokBekerese(keszarudatamodule::TKaruSzallitoAdatok& v)
{
    std::unique_ptr<TfrmKaruSzallitoAdatok> f(CreateForm<TfrmKaruSzallitoAdatok>(nullptr));
    f->memMegjegyzes->setPlainText(v.Megjegyzes);
    f->seRaklap->setValue(v.Raklap);
    f->seRaklap2->setValue(v.Raklap2);
    f->seVisszaRaklap->setValue(v.VisszaRaklap);
    f->seFuvar->setValue(v.Fuvar);
    if (f->ShowModal() != mrOk)
        return false;
    QString m = f->memMegjegyzes->toPlainText();
    m.replace(L("\r\n"), L(" ")).replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    v.Megjegyzes = m;
    v.Raklap = f->seRaklap->value();
    v.Raklap2 = f->seRaklap2->value();
    v.VisszaRaklap = f->seVisszaRaklap->value();
    v.Fuvar = f->seFuvar->value();
    return true;
}
