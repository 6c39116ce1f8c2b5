#pragma once
// Technology objects: a job part described by its printing technology for
// printouts and lists (material summary, print parameters). The factory
// hands out one shared object per technology class, bound to the part it
// was asked for last. Sizes are divided by the installation's MeretValto
// (EKalkHiba when it is not above 0); a part of 0 pages has 0 products.

#include <QObject>
#include <QString>

class TDataSet;

// Material summary of a part.
struct TTervixTechAnyagRec {
    QString Me;
    double Nyersanyag = 0, Nyersanyagkg = 0;
    double NyomottBrutto = 0, NyomottBruttokg = 0;
    double NyomottNetto = 0, NyomottNettokg = 0;
    double Gepteremzu = 0, Gepteremzukg = 0;
    double Kotzu = 0, Kotzukg = 0;
    QString KotzuNev;
    QString NyersMeret, NyomottMeret;
    QString SulyAdat;
};

// Print parameters of a part.
struct TTervixTechNyomasRec {
    QString Terjedelem, Forma, Produkcio, Szin;
};

class TTervixAltalanosTech : public QObject {
    Q_OBJECT
public:
    explicit TTervixAltalanosTech(QObject* aOwner = nullptr);
    // The summaries of the bound part; the base gives empty records. A
    // part column they read that is missing raises the field-not-found
    // error.
    virtual TTervixTechAnyagRec Anyag();
    virtual TTervixTechNyomasRec Param();

    TDataSet* dsTag() const { return FdsTag; }
    void SetdsTag(TDataSet* Value) { FdsTag = Value; }

    int Techkod = -1;

protected:
    TDataSet* FdsTag = nullptr;
    TTervixTechAnyagRec FAnyagrec;
    TTervixTechNyomasRec FParam;
};

class TTervixIvesTech : public TTervixAltalanosTech {
    Q_OBJECT
public:
    explicit TTervixIvesTech(QObject* aOwner = nullptr);
    TTervixTechAnyagRec Anyag() override;
    TTervixTechNyomasRec Param() override;
};

class TTervixTekercsesTech : public TTervixAltalanosTech {
    Q_OBJECT
public:
    explicit TTervixTekercsesTech(QObject* aOwner = nullptr);
    TTervixTechAnyagRec Anyag() override;
    TTervixTechNyomasRec Param() override;
    // Weight of one printed (raw) running unit, kg; doubled for a tube.
    double Ivsuly();
    double NyersIvsuly();
};

class TTervixNyomatlanTekercsesTech : public TTervixTekercsesTech {
    Q_OBJECT
public:
    explicit TTervixNyomatlanTekercsesTech(QObject* aOwner = nullptr);
    TTervixTechNyomasRec Param() override;
};

class TTervixRotaciosTech : public TTervixIvesTech {
    Q_OBJECT
public:
    explicit TTervixRotaciosTech(QObject* aOwner = nullptr);
    TTervixTechAnyagRec Anyag() override;
};

class TTervixHabTech : public TTervixIvesTech {
    Q_OBJECT
public:
    explicit TTervixHabTech(QObject* aOwner = nullptr);
    TTervixTechAnyagRec Anyag() override;
    TTervixTechNyomasRec Param() override;
};

class TTervixBoxTech : public TTervixIvesTech {
    Q_OBJECT
public:
    explicit TTervixBoxTech(QObject* aOwner = nullptr);
    TTervixTechNyomasRec Param() override;
};

namespace TechObjektum {

// Class code of a technology code: 10, 15, 26 as they are; 12, 40, 42, 43,
// 46 rolls (1001); 45, 104 unprinted rolls (1002); any other sheets (1000).
int TechObjektumOsztaly(int techkod);
// The shared object of the part's class, bound to the part. Objects are
// created on first use and live until the program ends; the same object
// serves every part of its class, so it describes the part bound last.
TTervixAltalanosTech* TechObjektumGyar(TDataSet* aTag);

}  // namespace TechObjektum
