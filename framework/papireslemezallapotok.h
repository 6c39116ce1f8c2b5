/*
 * Models two lists of coded states, one for paper and one for plates, on a shared pair of base
 * classes. A manager owns one object per state, and a derived manager supplies the codes, default
 * names, default activity, option key and object type through virtual methods. Editing runs
 * through a client dataset that is filled from the manager and read back into it, with a flag on
 * the dataset recording changes.
 */
#pragma once
// The paper and plate state lists of a job bag: fixed codes, base names and
// default colours given by the program; each installation may rename
// states, switch them off, choose colours and ask for a notification. The
// settings of one list live in one text option, a line per state:
// code=name|active|notify|colour.

#include "framework/tervixcds.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

#include <memory>
#include <vector>

class TDataSet;

using TAllapotKodTomb = QVector<int>;

class TCustomAllapotObject {
public:
    TCustomAllapotObject() = default;
    virtual ~TCustomAllapotObject() = default;

    void Init(int aKod, const QString& aAlapNev, bool defAktiv);
    int Kod() const { return FKod; }
    const QString& AlapNev() const { return FAlapNev; }
    QString Nev() const;
    // Both conditions must hold: a state that its class does not offer stays unusable even when
    // Aktiv is true.
    bool HasznalhatoE() const { return FelajanlhatoE() && Aktiv; }
    QString AsString() const;
    void SetAsString(const QString& Value);

    virtual QStringList GetAsArray() const;
    virtual void SetAsArray(const QStringList& Parts);
    virtual void AfterInit() {}
    virtual bool FelajanlhatoE() const = 0;
    virtual bool ANevAtirhatoE() const = 0;
    virtual int MiNyomdaAlapSzine() const = 0;
    virtual void CopyToRecord(TDataSet* DS) const;
    virtual void CopyFromRecord(TDataSet* DS);

    // These four public fields are the installation's settings; the code and base name are private
    // and have getters without setters.
    QString Felhasznaloi_Nev;
    bool Aktiv = false;
    bool ErtesitesKell = false;
    int Szin = 0;

private:
    // Starts at -1, so an object that has not been given its code can be told from one with a
    // non-negative code.
    int FKod = -1;
    QString FAlapNev;
};

class TAllapotGUIDataSet : public TTervixClientDataSet {
    Q_OBJECT
public:
    explicit TAllapotGUIDataSet(QObject* AOwner = nullptr);
    bool Megvaltozott() const { return FMegvaltozott; }
    void SetMegvaltozott(bool v) { FMegvaltozott = v; }

protected:
    void DoAfterPost() override;

private:
    bool FMegvaltozott = false;
};

class TCustomAllapotKezelo : public QObject {
    Q_OBJECT
public:
    explicit TCustomAllapotKezelo(QObject* aOwner = nullptr);
    ~TCustomAllapotKezelo() override;

    void Clear();
    // Returned by value: changing the result does not touch the manager's own list.
    TAllapotKodTomb AllapotKodok() const { return FAllapotKodok; }
    void LoadFromDB(bool Reload);
    void SaveToDB();
    // Raises "Az állapot nem található!" (translated) for an unknown code.
    int Find(int Kod);
    TCustomAllapotObject* AllapotObjektum(int Kod);
    // DS is a reference to the caller's pointer, so the method can hand back a dataset through it.
    void CreateGUIDataSet(QObject* aOwner, TAllapotGUIDataSet*& DS, const QStringList& aSorrendLegyen);
    void LoadGUIDataSet(TAllapotGUIDataSet* DS);
    void SaveGUIDataSet(TAllapotGUIDataSet* DS);

protected:
    // Derived constructors call it once.
    void Init();
    // A base constructor cannot dispatch to these overrides, so whatever needs them has to run
    // from a derived constructor or later.
    virtual void FillAllapotKodok(TAllapotKodTomb& Kodok) = 0;
    virtual QString GetAlapNev(int Kod) = 0;
    virtual bool GetAlapAktiv(int Kod) = 0;
    virtual void DefineGUIFields(TAllapotGUIDataSet* DS);
    virtual std::unique_ptr<TCustomAllapotObject> CreateAllapotObject() = 0;
    virtual QString GetOpcioKulcs() = 0;

private:
    TAllapotKodTomb FAllapotKodok;
    // The manager is the owner; a raw pointer to a state dangles once its element is destroyed.
    std::vector<std::unique_ptr<TCustomAllapotObject>> FElemek;
};

class TPapirAllapotObject : public TCustomAllapotObject {
public:
    bool FelajanlhatoE() const override;
    bool ANevAtirhatoE() const override;
    int MiNyomdaAlapSzine() const override;
};

class TLemezAllapotObject : public TCustomAllapotObject {
public:
    // With this constant answer HasznalhatoE depends on Aktiv alone for plates.
    bool FelajanlhatoE() const override { return true; }
    bool ANevAtirhatoE() const override;
    int MiNyomdaAlapSzine() const override;
};

class TPapirAllapotKezelo : public TCustomAllapotKezelo {
    Q_OBJECT
public:
    explicit TPapirAllapotKezelo(QObject* aOwner = nullptr);

protected:
    void FillAllapotKodok(TAllapotKodTomb& Kodok) override;
    QString GetAlapNev(int Kod) override;
    bool GetAlapAktiv(int Kod) override;
    std::unique_ptr<TCustomAllapotObject> CreateAllapotObject() override;
    // The key differs from the plate manager's, which keeps the two lists in separate options.
    QString GetOpcioKulcs() override { return QStringLiteral("TERVIX.PROG.PAPIRALLAPOTOK"); }
};

class TLemezAllapotKezelo : public TCustomAllapotKezelo {
    Q_OBJECT
public:
    explicit TLemezAllapotKezelo(QObject* aOwner = nullptr);

protected:
    void FillAllapotKodok(TAllapotKodTomb& Kodok) override;
    QString GetAlapNev(int Kod) override;
    bool GetAlapAktiv(int Kod) override;
    std::unique_ptr<TCustomAllapotObject> CreateAllapotObject() override;
    QString GetOpcioKulcs() override { return QStringLiteral("TERVIX.PROG.LEMEZALLAPOTOK"); }
};

// A pointer kept from here is invalid after FreeGlobalAllapotKezelok, so fetch it anew instead of
// storing it.
TPapirAllapotKezelo* GlobalPapirAllapotKezelo();
TLemezAllapotKezelo* GlobalLemezAllapotKezelo();
// Frees both global managers (the next call creates them again).
void FreeGlobalAllapotKezelok();
