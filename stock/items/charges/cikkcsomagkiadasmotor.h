#pragma once
// Issuing the charge items (reserved packages) of material charges: one
// stock-decreasing voucher of one package line per item through the stock
// engine, with the cutting or pallet sheet, the package label, the return
// of the remainder to the warehouse and, for reels, the technological scrap
// of a remainder below the minimum. Also the one-step issue of a charge of
// an article kept without packages.

#include <QObject>
#include <QString>

#include <functional>

class TTervixQuery;

class TTervixCikkCsomagKiadasMotor : public QObject {
    Q_OBJECT
public:
    explicit TTervixCikkCsomagKiadasMotor(QObject* AOwner = nullptr);
    ~TTervixCikkCsomagKiadasMotor() override;

    // Issues one charge item. oHibaUzenet: an error after the voucher was
    // committed (raised only with aDobjonHibat); errors before it raise.
    void Kiadas(int aTerhelCsomag_Kod, bool aVagolap_Nyomtatas, bool aNyomtass_CsomagCimket,
                bool aTarold_Vissza_A_Maradekot, int& oTerhelesi_Naplo_Kod, bool& oValtozott_A_Terheles,
                int& oBetarolasi_RaktarKod, QString& oBizSzam, bool aDobjonHibat, QString& oHibaUzenet);
    void CsomagCimke_Nyomtatas_Es_Visszatarolas(int aCsomag_Kod, bool aTarold_Vissza_A_Maradekot,
                                                int& oHovaKerult);
    void Vagolap_Nyomtatasa_Naplobol(int aTerheles_Naplo_Kod, int aDummy);

    bool Tekercs_Uzemmod = false;
    bool Torolje_A_Terhelesrol = false;
    double Kiadando_Tekercs_Mennyiseg = 0;
    bool Legyen_Csendes = false;
    int KoltsegHely_Legyen_Ebbol_A_Munkalap_Gepbol = 0;
    bool Tech_Selejt = true;
    int Munkalap_Szam = 0;
    int Munkalap_Tetel_ID = 0;
    int MGEP_Kod = 0;
    QString Megjegyzes_Az_Elejere;

private:
    TTervixQuery* FQTerhelCsomag;   // owned (child)
    TTervixQuery* FQTerhel;         // owned (child)
    int FURaktarKod = 0;
    QString FURakhely;
    bool FURaktaron = false;
};

namespace CikkCsomagKiadasMotor {

// The issue movement of a charge (1: supplementary, else normal), checked
// to be a stock decrease that is not a purchase.
int Terheles_Mozgas_Betoltese(int aPot_Tipus);

// A reel whose quantity is above zero and below the scrap minimum (with a
// scrap movement set); oMennyiseg its quantity.
bool Tech_Selejt_Vizsgalat(int aCsomag_Kod, double& oMennyiseg);
void Tekercs_Technologiai_Selejtezes(int aCsomag_Kod, int aCikk_Kod, int aTaska, double aMennyiseg,
                                     int aMunkalap_Tetel_ID, int aMunkalap_Szam, int aMGep_Kod);
void Tech_Selejt_Kezeles(int aCsomag_Kod, int aCikk_Kod, int aTaska, int aMunkalap_Tetel_ID, int aMunkalap_Szam,
                         int aMGep_Kod);

// Shows the rich text modally (Tfrm_RTFMsgDialog).
void RTFUzenetMegjelenites(const QString& aCaption, const QString& aRTF);

// An article kept without packages: books the issue voucher of aMennyiseg
// for the charge and adds the quantity to the charge's issued quantity
// (state 3 when complete) in one transaction; the after-save steps follow
// the commit. Returns the voucher number.
QString Egyszeru_Terheles_Kiadas(int aTerhel_Kod, double aMennyiseg, const QString& aMegjegyzes, bool aCsendes);


}  // namespace CikkCsomagKiadasMotor
