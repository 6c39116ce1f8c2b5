#pragma once
// Settings of the link to the ICCS machine controllers: the MySQL account
// of their database and one line per controlled machine, kept in options.

#include <QString>
#include <QVector>

struct TICCS_Gep_Parameter {
    int Kod = 0;  // 1-based position in the loaded list (not stored)
    bool Aktiv = false;
    QString Nev;
    QString IPCim;
    int Port = 0;
    int ICCS_Statusz_Nr = 0;
    int DB_Regiszter = 0;
    int Sebesseg_Regiszter = 0;
    int Tervix_Munkalap_Gep_Kod = 0;

    // Raises EConvertError on a field that is not an integer.
    void LoadFromString(const QString& aStr);
    QString SaveToString() const;
};

struct TICCS_Parameterek {
    QString _Elozo_Parameterek;
    QString MySQL_Felhasznalo;
    QString MySQL_Jelszo;
    QVector<TICCS_Gep_Parameter> Gepek;

    void Betoltes();
    void Mentes() const;
};

namespace iccs_parameterek {

inline const QString OpcioGepek = QStringLiteral("ICCS.PLC.MYSQL.PARAMETEREK");
inline const QString OpcioFelhasznalo = QStringLiteral("ICCS.PLC.MYSQL.FELHASZNALO");
inline const QString OpcioJelszo = QStringLiteral("ICCS.PLC.MYSQL.JELSZO");

// The option's value, empty when it does not exist.
QString ICCS_Opcio_Olvasas(const QString& OpcioNev);
void ICCS_Opcio_Iras(const QString& OpcioNev, const QString& Ertek);

// The password as stored: marked and scrambled. A stored value without the
// mark is an older installation's clear password and reads as it stands.
QString JelszoVedett(const QString& Jelszo);
QString JelszoOlvasas(const QString& Tarolt);

}  // namespace iccs_parameterek
