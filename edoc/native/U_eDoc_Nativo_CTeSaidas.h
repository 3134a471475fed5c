#pragma once
// The outputs of the native window's CT-e: the preview (the DACTE of the CT-e the
// authority knows, merged into one PDF; the others to the conference reports under keys 5
// and 25), the mail of the XML and DACTE to the freight taker, and the selection checks
// of the mail and the export. The window hands over its kit, its folders and its boxes.

#include "platform/fiscalkit/Components.h"

#include <QColor>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace talvo::db {
class Database;
class Query;
}

namespace talvo::edoc {
class TF_eDoc_Nativo;
}

namespace talvo::edoc::nativo {

// A selected CT-e as the outputs read it; the parties in the order of tomador_papel
// (sender, dispatcher, receiver, recipient, payer).
struct CTeSaida {
    double id_cte = 0;
    QString numero_documento;
    QString situacao;
    int forma_emissao = 0;
    int documento_manual = 0;
    QString chave_acesso;
    QString arquivo_cte;
    int codigo_empresa = 0;
    int tomador_papel = 0;
    double id_entidade[5] = {0, 0, 0, 0, 0};
    QString razao_social[5];
};
std::vector<CTeSaida> ctesSaidaDaSelecao(db::Query* selecao);

// "Dactes" + ddmmyyyyhhmmss + ".pdf".
QString NomeArquivoDactes(const QDateTime& quando);

class SaidasCTeNativas {
public:
    explicit SaidasCTeNativas(fiscalkit::KitCTe& kit, db::Database* banco = nullptr);

    std::function<void(const QString& texto)> avisar;
    std::function<void(const QString& texto, const QColor& cor)> exibirLog;
    std::function<void(bool habilitar, bool extras)> habilitaBotoes;
    std::function<std::vector<CTeSaida>()> selecionarCTe;
    std::function<QDateTime()> agora;
    // The window's temporary folder, ending in a separator.
    QString pastaTemporaria;
    std::function<QString(const QStringList& arquivos, const QString& nome)> mesclarPDF;
    std::function<bool(const QString& arquivo)> abrirArquivo;
    // Shows the conference report of the CT-e under key 5 (manual 0) or 25 (manual 1).
    std::function<void(int manual)> mostrarConferencia;
    // The kit's mail of the two files with EmailSettings as set.
    std::function<bool(const QString& xml, const QString& pdf)> enviarAnexos;
    // The page counter of the conference DACTE.
    int contadorPagina = 0;

    void previewCTe();
    // Each stops with its warning and the silent abort.
    void verificaSelecaoReenviarEmailCTe(const std::vector<CTeSaida>& selecao, bool pEnviandoAposAutorizacao);
    void verificaSelecaoExportaXMLCTe(const std::vector<CTeSaida>& selecao);
    void gerenciaReenvioEmailsCte(const std::vector<CTeSaida>& selecao, bool pEnviandoAposAutorizacao);
    void enviarEmailCTe(const QString& chave, bool registrar, const QStringList& xml, int codigoEmpresa,
                        const QString& nome, const QString& numero, double idEntidade);

private:
    void log(bool registrar, const QString& texto, const QColor& cor);
    fiscalkit::KitCTe& kit_;
    db::Database* banco_;
};

// The mail to the takers of the CT-e that came back authorised from a send.
void enviarEmailsAutorizadosCTe(TF_eDoc_Nativo& janela);
// Fills the preview, mail and export-check entries of the CT-e family.
void registrarSaidasCTeNativas();

} // namespace talvo::edoc::nativo
