/*
 * Lets the user pick a printer, one of its trays and a duplex mode. Beallit loads the starting
 * values, NyomtatoValtozas rebuilds the tray list when the printer changes, and KivalasztClick
 * turns the choice into the values handed back. NyomtatoEsTalcaValasztas runs the dialog and
 * writes to its parameters only after mrOk.
 */
#include "ui/frmnyomtatoestalcavalasztas.h"

#include "platform/editors/dropdownedits.h"
#include "platform/report/qrprinter.h"
#include "ui/kxquickreptools.h"

#include <QListWidget>
#include <QStringList>

#include <memory>
#include "platform/core/utf8.h"

namespace {

constexpr int cKodSzerep = Qt::UserRole;

}  // namespace

Tfrm_NyomtatoEsTalcaValasztas::Tfrm_NyomtatoEsTalcaValasztas(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    SetPosition(poScreenCenter);
    setupUi(this);
    cbDuplex->SetDropDownListStyle(lsFixedList);
    // The position in this list is itself the duplex mode passed in and out: 0 is "* nincs *", 2
    // is "Vertikális". Reordering would change what stored modes mean.
    cbDuplex->SetItems({L("* nincs *"), L("Egyszerű"), L("Vertikális"), L("Horizontális")});
    cbNyomtato->SetDropDownListStyle(lsFixedList);
    cbNyomtato->SetItems(qrprinters::PrinterNames());
    cbNyomtato->OnEditValueChanged = [this](QObject*) { NyomtatoValtozas(); };
    connect(btnKivalaszt, &QPushButton::clicked, this, [this] { KivalasztClick(); });
    btnMegsem->SetModalResult(mrCancel);
}

Tfrm_NyomtatoEsTalcaValasztas::~Tfrm_NyomtatoEsTalcaValasztas()
{
    BeforeDestruction();
}

void Tfrm_NyomtatoEsTalcaValasztas::Beallit(const QString& aNyomtato, int aTalca, int aDuplex, bool aTalcaKotelezo)
{
    FNyomtato = aNyomtato;
    FTalca = aTalca;
    FDuplex = aDuplex;
    FTalcaKotelezo = aTalcaKotelezo;
    cbDuplex->SetItemIndex(aDuplex >= 0 && aDuplex < cbDuplex->Items().size() ? aDuplex : -1);
    const QStringList nevek = cbNyomtato->Items();
    int index = -1;
    for (int i = 0; i < nevek.size() && index < 0; ++i)
        if (nevek.at(i).compare(aNyomtato, Qt::CaseInsensitive) == 0)
            index = i;
    cbNyomtato->SetItemIndex(index);
    // Called directly, so the tray list is filled even if SetItemIndex raises no change event.
    // FTalca must already be set, as it decides the selected row.
    NyomtatoValtozas();
}

void Tfrm_NyomtatoEsTalcaValasztas::NyomtatoValtozas()
{
    lbTalcak->clear();
    const int index = cbNyomtato->ItemIndex();
    if (index < 0)
        return;
    const auto Tetel = [this](const QString& szoveg, int kod) {
        auto* t = new QListWidgetItem(szoveg, lbTalcak);
        t->setData(cKodSzerep, kod);
    };
    Tetel(L("<<< alapértelmezett tálca>>>"), 0);
    QStringList szovegek;
    QList<int> kodok;
    kxquickreptools::GetPrinterBinsOf(index, szovegek, &kodok);
    for (int i = 0; i < szovegek.size(); ++i)
        Tetel(szovegek.at(i), kodok.at(i));
    // With trays coded 0, 4 and 7, FTalca 7 selects row 2. A code this printer lacks, or -1,
    // selects row 0, the default tray, which KivalasztClick returns as 0.
    int valasztott = 0;
    if (FTalca >= 0)
        for (int i = 0; i < lbTalcak->count(); ++i)
            if (lbTalcak->item(i)->data(cKodSzerep).toInt() == FTalca) {
                valasztott = i;
                break;
            }
    lbTalcak->setCurrentRow(valasztott);
}

void Tfrm_NyomtatoEsTalcaValasztas::KivalasztClick()
{
    const int duplex = cbDuplex->ItemIndex();
    const int nyomtato = cbNyomtato->ItemIndex();
    QListWidgetItem* talca = lbTalcak->currentItem();
    // An incomplete choice keeps the dialog open, without a message.
    if (duplex < 0 || nyomtato < 0 || (FTalcaKotelezo && !talca))
        return;
    FNyomtato = cbNyomtato->Items().at(nyomtato);
    // Negative codes fold into one value: -5 is returned as -1.
    FTalca = talca ? qMax(-1, talca->data(cKodSzerep).toInt()) : -1;
    FDuplex = duplex;
    SetModalResult(mrOk);
}

namespace frmNyomtatoEsTalcaValasztas {

bool NyomtatoEsTalcaValasztas(QString& vNyomtato, int& vTalca, int& vDuplex, bool aTalcaKotelezo)
{
    std::unique_ptr<Tfrm_NyomtatoEsTalcaValasztas, TFormDeleter> f(CreateForm<Tfrm_NyomtatoEsTalcaValasztas>(nullptr));
    f->Beallit(vNyomtato, vTalca, vDuplex, aTalcaKotelezo);
    if (f->ShowModal() != mrOk)
        return false;
    vNyomtato = f->Nyomtato();
    vTalca = f->Talca();
    vDuplex = f->Duplex();
    return true;
}

}  // namespace frmNyomtatoEsTalcaValasztas
