/*
 * Lets the user pick an export file and runs the item import on it from a modal window. The start
 * button leads through the file dialog to Importalas, which can also be called directly with a
 * path. During the run the importer reports into the window caption; the memo gets the warnings
 * and totals after a successful run.
 */
#include "stock/items/packages/frmaxaptacikkimportfo.h"

#include "stock/items/packages/cikktorzs_beimportalas.h"

#include "platform/core/datetime.h"
#include "platform/core/sysutils.h"
#include "platform/editors/editors.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/guitools.h"
#include "platform/core/utf8.h"

namespace {

}  // namespace

namespace frmAxaptaCikkImportFo {

void AxaptaCikkImport()
{
    std::unique_ptr<Tfrm_AxaptaCikkImportFo, TFormDeleter> f(CreateForm<Tfrm_AxaptaCikkImportFo>(nullptr));
    f->ShowModal();
}

}  // namespace frmAxaptaCikkImportFo

Tfrm_AxaptaCikkImportFo::Tfrm_AxaptaCikkImportFo(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    SetPosition(poScreenCenter);
    setupUi(this);
    m_hibak->SetReadOnly(true);
    b_bezaras->SetModalResult(mrCancel);
    connect(b_inditas, &QPushButton::clicked, this, [this] { InditasClick(); });
}

Tfrm_AxaptaCikkImportFo::~Tfrm_AxaptaCikkImportFo() = default;

bool Tfrm_AxaptaCikkImportFo::InditasClick()
{
    TOpenDialog d;
    d.Filter = L("CSV fájlok|*.csv|Szöveg fájlok|*.txt");
    if (!d.Execute(this))
        return false;
    return Importalas(d.FileName);
}

bool Tfrm_AxaptaCikkImportFo::Importalas(const QString& aFajlNev)
{
    // Emptied before the run, so a failed import leaves nothing of an earlier result on show.
    m_hibak->SetLines({});
    const QString cim = Caption();
    TAxCikkTorzsImporter imp(this);
    imp.ImportFileName = aFajlNev;
    // Start works inside this call, so messages are pumped here to get the new caption painted
    // meanwhile.
    imp.OnProgress = [this](TAxCikkTorzsImporter* s) {
        SetCaption(s->ProgressText());
        guitools::ProcessMessages();
    };
    const TDateTime kezdet = Now();
    int sorok = 0, irt = 0;
    QString figyelmeztetesek;
    const bool ok = imp.Start(sorok, irt, figyelmeztetesek);
    SetCaption(cim);
    if (!ok)
        return false;
    // A text that ends in the separator leaves an empty last item: "a\rb\r" splits into a, b and
    // "". Dropping it also turns an empty warning text into an empty list, so the totals come
    // first.
    QStringList lista = figyelmeztetesek.split(QLatin1Char('\r'));
    if (!lista.isEmpty() && lista.last().isEmpty())
        lista.removeLast();
    lista << L("Összesen ") + QString::number(sorok) + L(" db tétel beolvasva. Módosítva: ") + QString::number(irt)
                 + L(" db tétel.")
          << L("Eltelt idő: ") + TimeToStr(Now() - kezdet) << QString()
          << L("A cikktörzsben történt változások csak a program újraindítása után lépnek érvénybe!");
    m_hibak->SetLines(lista);
    return true;
}
