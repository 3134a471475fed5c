#pragma once
// TF_NFe: prepares the NF-e of a selection of notes for the company's emitter
// (web emitter: the NF-e ids under key 2 and its page; file emitter: one import
// file and the text archive). TF_NFe_Msg lists the notes that got no text.

#include "edoc/U_NFe_Exportacao.h"
#include "platform/report/Report.h"

#include <QDialog>
#include <QWidget>

#include <array>
#include <memory>

class QLabel;
class QProgressBar;
class QPushButton;
class QTableWidget;
class QGroupBox;

namespace talvo::edoc {

using TNronf = std::array<int, 200>;
// Rows numbered from 1: (sequence, number, series, recipient).
using TMnota = std::array<std::array<QString, 4>, 201>;

class TF_NFe_Msg : public QDialog {
public:
    explicit TF_NFe_Msg(QWidget* parent = nullptr);
    void preencher_grid(const TMnota& mtx_nota, qint16 mtx_linha);

    QTableWidget* grid = nullptr;
    QPushButton* btnDica = nullptr;
    QPushButton* btnOK = nullptr;
    QGroupBox* painelDica = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void alternaDica();
};

class TF_NFe : public QWidget {
public:
    explicit TF_NFe(QWidget* parent = nullptr);
    ~TF_NFe() override;

    void gerarNFe(TNronf& nronf, int count, const QString& tpnf, double nfini, int funcaoEmissor);

    QLabel* lblBuscandoNFs = nullptr;
    QLabel* lblMontandoNFe = nullptr;
    QLabel* lblGravandoNFe = nullptr;
    QProgressBar* GaugeProgressao = nullptr;

    // What the run reads and writes (the database unless a test sets another) and
    // the desktop opener of the web emitter's page.
    std::unique_ptr<FonteNFe> fonte;
    AbridorUrl abridorUrl;

    // The conference DANFE while it is shown.
    std::unique_ptr<report::Report> Relatorio;

private:
    void negrito(QLabel* label, bool ligado);
    QImage logo_;
    bool logoCarregado_ = false;
};

extern TF_NFe* F_NFe;

} // namespace talvo::edoc
