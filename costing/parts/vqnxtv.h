#pragma once
// The part tree of the costing edition (installations 488, 489, 10488): the
// parts of a calculation under their parent part, always open, read-only.
// The host moves tvTagok into its own layout and binds it to its part data
// source.

#include "framework/tervixformdevexunit.h"

#include <QTreeWidget>

#include <functional>
#include <memory>

class TDataSource;
// column.
class TcxVQNXTagFa : public QTreeWidget {
    Q_OBJECT
public:
    explicit TcxVQNXTagFa(QWidget* Parent = nullptr);
    void keyboardSearch(const QString& Keres) override;
};

// After the tree class: the generated form promotes it from this header.
#include "ui_vqnxtv.h"

class TVQNXTVForm : public TTervixDevExForm, public Ui::TVQNXTVForm {
    Q_OBJECT
public:
    // The item role that holds the part's kod.
    static constexpr int KodSzerep = Qt::UserRole + 1;
    // Columns of the tree.
    enum { colNev, colOldal, colSzin1, colSzin2, colGep, colAnyag, colSuly, colKiloves, colKod, colSorszam, colFelso };

    explicit TVQNXTVForm(QObject* AOwner = nullptr);
    ~TVQNXTVForm() override;

    // Binds the tree to the part data source: it follows its rows and its
    // current row, and choosing a node moves the data set there.
    void SetDataSource(TDataSource* Source);
    // The field of the "Megnevezés" column.
    void SetNevMezo(const QString& Mezo);
    QString NevMezo() const { return FNevMezo; }
    // Rereads the rows of the data set.
    void Felepites();
    // A double click on a node, after the data set moved there.
    std::function<void()> OnDblClick;

private:
    class TKapcsolat;
    void AktualisSor();
    std::unique_ptr<TKapcsolat> FKapcsolat;
    QString FNevMezo;
    bool FEpites = false;
};
