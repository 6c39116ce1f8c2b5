#pragma once
// "Megkeresés": a quote request from the print-shop network (qc_kero, its
// items qc_kerofo and their parts qc_keroal) turned into a quote and its
// versions, linked to an existing quote, rejected or answered with the
// offer letter. Every user operation writes in one transaction; the
// network is told after the commit, and an answer the network refused
// leaves the request marked unsent in its old state.

#include "framework/tervixformdevexunit.h"
#include "ui_tvxconajanlatkeres.h"

#include <QString>

#include <memory>

class TDataSet;
class TDataSource;
class TTervixQuery;
class TcxGrid;
class TcxGridDBTableView;
class QLabel;
class QTabWidget;
class QTextBrowser;

namespace TvxConAjanlatkeres {

// The request window on request Kod, modal.
void AjanlatkeresMegnyitas(int Kod);

// The reasons offered for a rejection.
QStringList ElutasitasiOkok();

}  // namespace TvxConAjanlatkeres

class TTvxConAjanlatkeresForm : public TTervixDevExForm, public Ui::TTvxConAjanlatkeresForm {
    Q_OBJECT
public:
    explicit TTvxConAjanlatkeresForm(QObject* AOwner = nullptr);
    ~TTvxConAjanlatkeresForm() override;

    TTervixQuery *qKero, *qTetelek, *qVerzio;
    TDataSource *dsKero, *dsTetelek, *dsVerzio;
    TcxGridDBTableView *tvTetelek, *tvKalkulacio;

    // Every item has at most one part: a simple-mode quote is possible.
    bool FEgyszeruislehet = false;

    // Opens the request (steps before showing); false with the message when
    // it does not exist.
    bool Megnyitas(int Kod);
    void UjAjanlatClick();
    void UjVerzioClick();
    void FejModositasClick();
    void TetelModositasClick();
    void TagokClick();
    void FedezetekClick();
    void MeglevoKalkClick();
    void ElutasitasClick();
    void AjanlatkozloClick();
    void KalklapClick();
    void VerzioMegnyitas(int Szam, int Verzio, int Kod);
    void SetAllapotnev();
    bool CloseQuery() override;

    int KeroKod() const;

private:
    void Init();
    void KeroFrissites();
    void TetelekFrissites();
    void VerzioNyitas();
    // The answer's network report (205 or 210) after its commit: true when
    // the network took it; a refusal is shown by the link routine, an error
    // here.
    bool HalozatiJelentes(int Muvelet, int Adat, const QString& Megjegyzes);
    int VerzioNelkuliTetelek() const;
};
