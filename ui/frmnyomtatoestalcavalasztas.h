#pragma once
// "Nyomtató és tálca választása": a printer of the system, one of its
// trays and a duplex mode, for a print target.

#include "framework/tervixformdevexunit.h"
#include "ui_frmnyomtatoestalcavalasztas.h"

#include <QString>

class Tfrm_NyomtatoEsTalcaValasztas : public TTervixDevExForm, public Ui::Tfrm_NyomtatoEsTalcaValasztas {
    Q_OBJECT
public:
    explicit Tfrm_NyomtatoEsTalcaValasztas(QObject* AOwner = nullptr);
    ~Tfrm_NyomtatoEsTalcaValasztas() override;

    // Selects the given printer (none when it is not installed), duplex
    // mode and tray.
    void Beallit(const QString& aNyomtato, int aTalca, int aDuplex, bool aTalcaKotelezo);
    // Rebuilds the tray list for the selected printer, keeping the tray.
    void NyomtatoValtozas();
    void KivalasztClick();

    QString Nyomtato() const { return FNyomtato; }
    int Talca() const { return FTalca; }
    int Duplex() const { return FDuplex; }

private:
    QString FNyomtato;
    int FTalca = -1, FDuplex = 0;
    bool FTalcaKotelezo = true;
};

namespace frmNyomtatoEsTalcaValasztas {

// The dialog, modal, preset with the three values; on "Kiválaszt" true and
// the chosen values, on "Mégsem" false and the values unchanged. It stores
// nothing.
bool NyomtatoEsTalcaValasztas(QString& vNyomtato, int& vTalca, int& vDuplex, bool aTalcaKotelezo);

}  // namespace frmNyomtatoEsTalcaValasztas
