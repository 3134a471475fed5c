#pragma once
// The band captions over a grid's column titles ("Boleto", "Ordem Venda", ...): a strip
// that follows the widths and the horizontal scroll of the grid's columns. The grid
// itself has one header row.

#include <QString>
#include <QWidget>

#include <vector>

class QTableView;

namespace talvo::finance {

struct Faixa {
    QString titulo;
    int primeira = 0; // first and last column of the band
    int ultima = 0;
};

class FaixasGrade : public QWidget {
    Q_OBJECT
public:
    FaixasGrade(QTableView* grade, std::vector<Faixa> faixas, QWidget* parent = nullptr);
    const std::vector<Faixa>& faixas() const { return faixas_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QTableView* grade_;
    std::vector<Faixa> faixas_;
};

} // namespace talvo::finance
