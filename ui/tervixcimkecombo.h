#pragma once
// The code-list combos: label combos over any code table or SQL (kod, nev)
// and dictionary combos over one section of tervixszotar, each data-aware
// and free-standing; the dictionary query; the code-name list component.

#include "framework/tervixquery.h"
#include "platform/editors/dropdownedits.h"
#include "ui/tervixcombotools.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

class TDataSource;
class TTervixQuery;

// The colour of a combo that is not configured.
inline const QColor CimkeFigyelmeztetoSzin = QColor(253, 225, 225);

// True: the dictionary's current row may be deleted.
using TTervixTorolhetoe = std::function<bool()>;

// The dictionary query: one section (szuro) of tervixszotar, active rows
// only; the filter travels as a parameter.
class TTervixSzotarData : public TTervixQuery {
    Q_OBJECT
public:
    explicit TTervixSzotarData(QObject* AOwner = nullptr);

    bool Sorted() const { return FSorted; }
    void SetSorted(bool Value);
    bool Sorrend() const { return FSorrend; }
    void SetSorrend(bool Value);
    const QString& Szuro() const { return FSzuro; }
    void SetSzuro(const QString& Value);
    // Opens the query when closed (SQL rebuilt first).
    void Megnyitas();
    // Rebuilds the SQL and reopens when it was open.
    void RebuildSQL();

protected:
    void DoAfterInsert() override;

private:
    bool FSorted = true;
    bool FSorrend = false;
    QString FSzuro;
};

// The code-name list: names with their integer codes, filled from SQL.
class TTervixSzotarList : public QObject {
    Q_OBJECT
public:
    explicit TTervixSzotarList(QObject* AOwner = nullptr) : QObject(AOwner) {}
    QStringList SzotarSQL;
    QString SzotarKodMezo;
    QString SzotarListaMezo;
    struct TItem {
        QString Text;
        int Kod = 0;
    };
    QList<TItem> Items;
};

// The list part shared by the label combos: the list query, its settings,
// the first code and the warning colour.
class TCimkeLista {
public:
    explicit TCimkeLista(TcxLookupComboBox* Combo);
    TTervixQuery* Query() const { return FQuery; }
    TDataSource* Source() const { return FSource; }
    QString Tabla, SQL, Kodmezo = QStringLiteral("kod"), Listamezo = QStringLiteral("nev");
    bool Sorted = true;
    int ElsoKod = 0;
    // Sets one of the four list texts; refreshes an open list.
    void SetText(QString& Target, const QString& Value);
    void Refresh(bool SelectFirst);
    void CheckColor();

private:
    TcxLookupComboBox* FCombo;
    TTervixQuery* FQuery;
    TDataSource* FSource;
    QColor FOriginalColor;
};

// Label combo, data-aware.
class TcxDBCimkeComboBox : public TcxDBLookupComboBox, public TervixComboTools::TTorzsTorlesGombok<TcxDBCimkeComboBox> {
    Q_OBJECT
public:
    explicit TcxDBCimkeComboBox(QWidget* parent = nullptr);
    ~TcxDBCimkeComboBox() override;

    QString CimkeTabla() const { return FLista.Tabla; }
    void SetCimkeTabla(const QString& Value) { FLista.SetText(FLista.Tabla, Value); }
    QString CimkeSQL() const { return FLista.SQL; }
    void SetCimkeSQL(const QString& Value) { FLista.SetText(FLista.SQL, Value); }
    QString CimkeKodmezo() const { return FLista.Kodmezo; }
    void SetCimkeKodmezo(const QString& Value) { FLista.SetText(FLista.Kodmezo, Value); }
    QString CimkeListamezo() const { return FLista.Listamezo; }
    void SetCimkeListamezo(const QString& Value) { FLista.SetText(FLista.Listamezo, Value); }
    bool Sorted() const { return FLista.Sorted; }
    void SetSorted(bool Value) { FLista.Sorted = Value; }
    TcxNotifyEvent OnTorzsBtnClick;

    void RefreshList();
    int GetElsoKod() const { return FLista.ElsoKod; }
    TTervixQuery* ListQuery() const { return FLista.Query(); }

    QVariant EredetiEditValue;
    bool BelelepettAKontrollba = false;
    bool ValtozottAzEditValue() const;

protected:
    void DoButtonClick(int index) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TCimkeLista FLista;
};

// Label combo, free-standing.
class TcxCimkeComboBox : public TcxLookupComboBox, public TervixComboTools::TTorzsTorlesGombok<TcxCimkeComboBox> {
    Q_OBJECT
public:
    explicit TcxCimkeComboBox(QWidget* parent = nullptr);
    ~TcxCimkeComboBox() override;

    QString CimkeTabla() const { return FLista.Tabla; }
    void SetCimkeTabla(const QString& Value) { FLista.SetText(FLista.Tabla, Value); }
    QString CimkeSQL() const { return FLista.SQL; }
    void SetCimkeSQL(const QString& Value) { FLista.SetText(FLista.SQL, Value); }
    QString CimkeKodmezo() const { return FLista.Kodmezo; }
    void SetCimkeKodmezo(const QString& Value) { FLista.SetText(FLista.Kodmezo, Value); }
    QString CimkeListamezo() const { return FLista.Listamezo; }
    void SetCimkeListamezo(const QString& Value) { FLista.SetText(FLista.Listamezo, Value); }
    bool Sorted() const { return FLista.Sorted; }
    void SetSorted(bool Value) { FLista.Sorted = Value; }
    TcxNotifyEvent OnTorzsBtnClick;

    void RefreshList();
    int GetElsoKod() const { return FLista.ElsoKod; }
    void CloseLookupQuery();
    TTervixQuery* ListQuery() const { return FLista.Query(); }

protected:
    void DoButtonClick(int index) override;

private:
    TCimkeLista FLista;
};

// The dictionary part shared by the dictionary combos.
class TSzotarLista {
public:
    explicit TSzotarLista(TcxLookupComboBox* Combo);
    TTervixSzotarData* Szotar() const { return FSzotar; }
    TDataSource* Source() const { return FSource; }
    QStringList TorlesEllenorzes;
    int ElsoKod = 0;
    void SetSzuro(const QString& Value);
    void Refresh(bool SelectFirst);
    void CheckColor();
    // The delete check handed to the maintenance window.
    bool Torolheto() const;
    void TorzsClick();

private:
    TcxLookupComboBox* FCombo;
    TTervixSzotarData* FSzotar;
    TDataSource* FSource;
    QColor FOriginalColor;
};

// Dictionary combo, data-aware.
class TcxDBSzotarComboBox : public TcxDBLookupComboBox, public TervixComboTools::TTorzsTorlesGombok<TcxDBSzotarComboBox> {
    Q_OBJECT
public:
    explicit TcxDBSzotarComboBox(QWidget* parent = nullptr);
    ~TcxDBSzotarComboBox() override;

    QString Szuro() const { return FLista.Szotar()->Szuro(); }
    void SetSzuro(const QString& Value) { FLista.SetSzuro(Value); }
    bool Sorted() const { return FLista.Szotar()->Sorted(); }
    void SetSorted(bool Value) { FLista.Szotar()->SetSorted(Value); }
    bool Sorrend() const { return FLista.Szotar()->Sorrend(); }
    void SetSorrend(bool Value) { FLista.Szotar()->SetSorrend(Value); }
    QStringList& TorlesEllenorzes() { return FLista.TorlesEllenorzes; }

    void RefreshList();
    int GetElsoKod() const { return FLista.ElsoKod; }
    TTervixSzotarData* SzotarData() const { return FLista.Szotar(); }
    bool Torolheto() const { return FLista.Torolheto(); }

protected:
    void DoButtonClick(int index) override;

private:
    TSzotarLista FLista;
};

// Dictionary combo, free-standing.
class TcxSzotarComboBox : public TcxLookupComboBox, public TervixComboTools::TTorzsTorlesGombok<TcxSzotarComboBox> {
    Q_OBJECT
public:
    explicit TcxSzotarComboBox(QWidget* parent = nullptr);
    ~TcxSzotarComboBox() override;

    QString Szuro() const { return FLista.Szotar()->Szuro(); }
    void SetSzuro(const QString& Value) { FLista.SetSzuro(Value); }
    bool Sorted() const { return FLista.Szotar()->Sorted(); }
    void SetSorted(bool Value) { FLista.Szotar()->SetSorted(Value); }
    bool Sorrend() const { return FLista.Szotar()->Sorrend(); }
    void SetSorrend(bool Value) { FLista.Szotar()->SetSorrend(Value); }
    QStringList& TorlesEllenorzes() { return FLista.TorlesEllenorzes; }

    void RefreshList();
    int GetElsoKod() const { return FLista.ElsoKod; }
    TTervixSzotarData* SzotarData() const { return FLista.Szotar(); }
    bool Torolheto() const { return FLista.Torolheto(); }

protected:
    void DoButtonClick(int index) override;

private:
    TSzotarLista FLista;
};

namespace TervixCimkeCombo {

// The SQL of a label list.
QString CimkeListSQL(const QString& CimkeSQL, const QString& CimkeTabla, const QString& CimkeKodmezo,
                     const QString& CimkeListamezo, bool Sorted);
// The SQL of a dictionary section (parameter :szuro).
QString SzotarSQL(bool Sorted, bool Sorrend);

// The dictionary maintenance window, registered by the application:
// the data set, its Sorrend, a flag (false from the combos), the column
// prefix and the delete check (may be empty).
using TSzotarSzerkesztoProc = std::function<void(TTervixSzotarData* DataSet, bool Sorrend, bool Flag,
                                                 const QString& Prefix, const TTervixTorolhetoe& Torolheto)>;
extern TSzotarSzerkesztoProc SzotarSzerkesztoProc;

void FillSzotarList(TTervixSzotarList* List);
QString GetSzotarListText(const TTervixSzotarList* List, int Kod);

}  // namespace TervixCimkeCombo
