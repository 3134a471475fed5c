#pragma once
// The text-mode layouts of the freight bills list: the built-in freight bill for
// pre-printed forms (48 lines of 100 columns, the observation block at eight lines
// per inch) and the check report of a bill's cargo manifests (51 lines of 170
// columns), which the manifest list prints as well.

#include "platform/textprint/TRDprint.h"

#include <QDate>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>
#include <vector>

namespace talvo::invoicing {

// A rural property printed in place of a party's entity data.
struct PropriedadeImpressa {
    QString nome;
    QString cidade;
    QString uf;
    QString cpf;
    QString inscricao;
};

// The page set-up of the freight bill form.
void ConfiguraFormularioFrete(textprint::TRDprint& rd);

// The observation text of the form: the remarks with the insurance data appended,
// line breaks as blanks, lines joined; at most 390 characters reach the form.
QString TextoObservacaoFrete(const std::function<QVariant(const QString&)>& campo);

// Prints one bill on the page being composed. `campo` reads a column of the list's
// query; `cidadeEmpresa` is the city of the company chosen in the window.
void ImprimeFreteCTRC(textprint::TRDprint& rd, const std::function<QVariant(const QString&)>& campo,
                      const QString& cidadeEmpresa, const std::optional<PropriedadeImpressa>& remetente,
                      const std::optional<PropriedadeImpressa>& destinatario);

// One invoice row of a manifest check report.
struct LinhaManifesto {
    QVariant numeroCtrc;
    QString serieConhecimento;
    QVariant notaSaida;
    QString serieNota;
    double valorTotal = 0;
    QString placa;
    QVariant numeroManifesto;
    QVariant idManifesto;
    QString observacao;
    QString cliente;
    QString empresa;
    QString cidadeEmpresa;
};

void ConfiguraFormularioManifesto(textprint::TRDprint& rd);

// Prints the rows on the open job, a header on every page and a footer under each;
// a page holds the rows 9 to 41. Nothing is printed without rows.
void ImprimeRelatorioManifesto(textprint::TRDprint& rd, const std::vector<LinhaManifesto>& linhas,
                               const QString& cidadeRodape, const QDate& hoje);

} // namespace talvo::invoicing
