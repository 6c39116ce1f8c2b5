#pragma once
// Named colour styles that grids use to colour rows and cells.

#include <QColor>
#include <QFont>
#include <QList>
#include <QObject>
#include <QString>

enum TFontStyle { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };

class TStyle : public QObject {
    Q_OBJECT
public:
    explicit TStyle(QObject* owner = nullptr) : QObject(owner) {}
    QString Name() const { return objectName(); }
    // Invalid colours mean "not set".
    QColor Color;
    QColor TextColor;
    bool HasFont = false;
    int FontStyles = 0;       // TFontStyle bits
    int FontSize = 0;         // points; 0: not set
    QString FontName;
    // The font of the style applied over base.
    QFont ApplyFont(const QFont& base) const;
};

class TStyleRepository : public QObject {
    Q_OBJECT
public:
    explicit TStyleRepository(QObject* owner = nullptr) : QObject(owner) {}
    TStyle* Add(const QString& name);
    int Count() const { return int(FItems.size()); }
    TStyle* Items(int index) const { return FItems.value(index); }
    // Case ignored; null when absent.
    TStyle* FindByName(const QString& name) const;

private:
    QList<TStyle*> FItems;
};
