#pragma once
// The customer box-label layouts of a job bag, one per label type: box
// labels on the large label printer or the small one, the weight and bag
// labels, and the bundle label (a text and its Code 128).

#include <QDate>
#include <QDateTime>
#include <QMap>
#include <QObject>
#include <QString>

#include <memory>

class TQuickRep;

// What one label prints: the job-bag row's columns (lower-case names; the
// work's sizes as munka_meretx and munka_merety), the
// label's record, the job's box count, the quantity field and the fixed
// texts of the label type (vevoicimke_szoveg).
struct TVevoiCimkeAdatok {
    QMap<QString, QString> Taska;
    int Szam = 0;
    int Taskasorszam = 0;
    QString Tipus;
    QDateTime Ido;
    int Dobozok = 0;
    QString Mennyiseg;
    QMap<QString, QString> Szovegek;
    QDate Ma;
    QString T(const char* Oszlop) const;
};

class TRCimkekForm : public QObject {
    Q_OBJECT
public:
    explicit TRCimkekForm(QObject* AOwner = nullptr);
    ~TRCimkekForm() override;

    // Large-printer types have their layout on the large label; 7, 8, 23
    // and 28 are small; 0 and unknown types have none.
    static bool VanElrendezes(int Tipus);
    static bool KisCimke(int Tipus);
    // The box label of the type, built for one label (the caller frees it).
    static std::unique_ptr<TQuickRep> Elrendezes(int Tipus, const TVevoiCimkeAdatok& A);
    // Db copies of the weight label ("<dobozsuly> kg").
    static std::unique_ptr<TQuickRep> SulyCimke(const TVevoiCimkeAdatok& A, int Db);
    // Db copies of the bag label holding ZacskoDb pieces.
    static std::unique_ptr<TQuickRep> ZacskoCimke(const TVevoiCimkeAdatok& A, int Db, int ZacskoDb);
    static std::unique_ptr<TQuickRep> KotegCimke(const QString& Szoveg, int Db);

    // Prints the report as one job on printer index Nyomtato (-1: the
    // default); raises "A címke nyomtatása nem sikerült!" when refused.
    static void Nyomtatas(TQuickRep* R, int Nyomtato);
};
