/*
 * Shows a modal form filled from the caller's delivery note data and copies the fields back on OK.
 * On any other result the caller's structure keeps its values.
 */
#include "finishedgoods/karuszallitoadatok.h"

#include <QPlainTextEdit>
#include <QSpinBox>

#include <memory>
#include "platform/core/utf8.h"

TfrmKaruSzallitoAdatok::TfrmKaruSzallitoAdatok(QObject* owner)
    : TTervixDevExForm(owner)
{
    setupUi(this);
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
    // CR LF must be replaced first: taken singly, its two characters would leave two blanks.
    QString m = f->memMegjegyzes->toPlainText();
    // A line break (CR LF, CR or LF) becomes one blank.
    m.replace(L("\r\n"), L(" ")).replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    // The cut comes after the replacement, so a CR LF counts as one of the 100 characters, not
    // two.
    v.Megjegyzes = m.left(100);
    v.Raklap = f->seRaklap->value();
    v.Raklap2 = f->seRaklap2->value();
    v.VisszaRaklap = f->seVisszaRaklap->value();
    v.Fuvar = f->seFuvar->value();
    return true;
}
