#pragma once
// Tfrm_CsomagBonto ("Csomagbontó"): splits one package of the customer-
// variant stock into new packages of the same article at the same location.
// The user builds the list of new quantities (serial ranges follow the
// list order); "Bontás" books a removal voucher of the source package and
// an intake voucher of the new ones on the split movement in one
// transaction.

#include "framework/tervixformdevexunit.h"
#include "ui_frmcsomagbonto.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

class QLabel;
class TDataSource;
class TTervixQuery;
class TcxDBTextEdit;
class TcxGrid;
class TcxGridDBTableView;
class TcxLookupComboBox;

class Tfrm_CsomagBonto : public TTervixDevExForm, public Ui::Tfrm_CsomagBonto {
    Q_OBJECT
public:
    explicit Tfrm_CsomagBonto(QObject* AOwner = nullptr);
    ~Tfrm_CsomagBonto() override;

    // Reads the package (only with a quantity above 0); false when none.
    bool Megnyitas(int aCsomagKod);

    void btnTorol1Click();
    void btnTorolMindClick();
    void btnHozzaadClick();
    void btnModositClick();
    void btnMennyisegekClick();
    void btnBontasMennyisegreClick();
    void btnBontasCsomagszamraClick();
    void btnBontasClick();

    // The list in its order: quantity and serial range per row.
    QStringList Sorok() const;
    double Differencia() const { return FDifferenciaErtek; }
    bool VanDifferencia() const { return FDifferencia; }
    const QStringList& UjCsomagKodok() const { return FUjCsomagKodok; }
    const QString& SubTableName() const { return FSubTableName; }

    TTervixQuery *q_csomag = nullptr, *q_lista = nullptr, *q_lokacio = nullptr;
    TDataSource *dsCsomag = nullptr, *dsLista = nullptr, *dsLokacio = nullptr;
    TcxGridDBTableView* tvLista = nullptr;

private:
    bool Sorszam_Ellenorzes();
    bool Sorszamos() const;
    double CsomagMennyiseg() const;
    int AktualisId() const;
    void Sor_Hozzaadasa(double aMennyiseg);
    void Lista_Uritese();
    void Lista_Frissitese(int aPozicioId);
    void Ujraszamozas();
    void Osszesites();
    void Valtozas_Utan();
    // Reads one entry of a builder (rounded to 4 decimals, whole for a
    // serial-numbered package); false after the messages when refused.
    bool Ertek_Olvasasa(const QString& aSzoveg, double& vErtek, double& vNyers);
    QString Bontas_Vegrehajtasa();

    QString FSubTableName;
    int FSzamlalo = 0;
    bool FDifferencia = false;
    double FDifferenciaErtek = 0;
    QStringList FUjCsomagKodok;
    QVariant FModositva;
    QString FMennyisegekSzoveg;
};

namespace frmCsomagBonto {

// Splits the package; true with the codes of the new packages. Raises when
// the split movement is missing or of the wrong direction.
bool Csomag_Bontasa(int aCsomagKod, QStringList& vUjCsomagKodok);

}  // namespace frmCsomagBonto
