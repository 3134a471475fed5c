#pragma once
// Service notes of the native window without its widgets: the RPS text of a note in the
// general layout and in the one of a company of QUIXELA, and the batch send, resolve,
// discard and mail through the document manager's NFS-e service. The window hands it its
// manager session, status writers, log, key dialog and message boxes.

#include "edoc/U_eDocManager.h"
#include "edoc/U_eDocTipos.h"
#include "edoc/native/U_eDoc_Nativo_NFeRetorno.h"

#include <QColor>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>
#include <vector>

namespace talvo::db {
class Database;
class Query;
}

namespace talvo::edoc::nativo {

// True for a company whose city is QUIXELA in any case (the layout queries compare the
// upper-cased city).
bool cidadeQuixela(const QString& cidade);

// The city whose service takes its own RPS layout, and how the resolve and the discard name
// it; the manager-mode window has another city with the same layout.
struct CidadeLayoutNFSe {
    QString nome = QStringLiteral("QUIXELA");
    QString resolve = QStringLiteral("QuixelaSP");
    QString descarte = QStringLiteral("Quixela");
    bool propria(const QString& cidade) const { return cidade.toUpper() == nome; }
};

// The RPS of one note (gerarNFSe and its printer and e-mail lines).
class RpsNFSe {
public:
    explicit RpsNFSe(db::Database* banco = nullptr);

    // cidade of Q_Parametros.
    QString cidade;
    // The printer line's value: none when the user's preference row is missing or its
    // utiliza_impressao_edoc is 0 or 1 (impressoraPreferencia).
    std::optional<QString> impressora;
    CidadeLayoutNFSe especial;

    void gerarNFSe(TNFe& rNFe);
    void adicionarImpressoraTX2(TNFe& nfe) const;
    void montarEmailNFSe(TNFe& nfe);

private:
    db::Database* banco_;
};

// The printer of the user's preference row as the RPS writes it.
std::optional<QString> impressoraPreferencia(bool existePreferencia, int utilizaImpressaoEdoc, const QString& impressora);

// The batch's first lines: "formato=tx2", "padrao=TecnoNFSe" (not for QUIXELA), "nomecidade=".
QStringList cabecalhoLoteNFSe(const QString& cidade, const CidadeLayoutNFSe& especial = {});

// A row of the selection as the NFS-e operations read it.
struct NotaNFSe {
    int id_nota_fiscal = 0;
    QString numero_documento;
    QString serie;
    QString situacao;
    QString nome_dest;
    int id_entidade_dest = 0;
};
std::vector<NotaNFSe> notasNFSeDaSelecao(db::Query* selecao);

class NFSeNativo {
public:
    NFSeNativo(ManagerEdoc& manager, RetornoNFeNativo& retorno, db::Database* banco = nullptr);

    // Of Q_Parametros: the company's tax number as digits, its city, its code.
    QString cnpj;
    QString cidade;
    QVariant codigoEmpresa;
    std::optional<QString> impressora;
    CidadeLayoutNFSe especial;

    std::function<void(const QString& texto, const QColor& cor)> exibirLog;
    std::function<void()> limparLog;
    // The send's and resolve's selection check ("E" or "R"): false after its message.
    std::function<bool(const std::vector<NotaNFSe>& notas, const QString& operacao)> validarSelecaoNFe;
    // The note's new number, series and key onto the rows of the window.
    std::function<void(const NotaSelecionada& nota)> atualizarNumeracaoNFe;
    // The key dialog, preset with an RPS number, shown modally.
    std::function<void(const QString& numeroRps)> informarChave;
    std::function<void()> atualizarSelecao;
    // The bank slips of the selection after a send.
    std::function<void()> gerenciarBoletosFaturamento;
    std::function<void(bool habilitar, bool extras)> habilitaBotoes;
    std::function<bool(const QString& pergunta)> confirmar;
    std::function<void(const QString& texto)> avisar;

    void enviarNFSeFacade(std::vector<NotaNFSe>& selecao);
    void transmitirNFSe(std::vector<NotaNFSe>& selecao);
    void resolverNFSeFacade(const std::vector<NotaNFSe>& selecao);
    void resolverNFSe(const std::vector<NotaNFSe>& selecao);

    QString consultarNFSePorHandle(const QString& handle);
    QString consultarNFSePorIntegracao(const QString& id);
    QString consultarNFSePorRps(const QString& cnpj, const QString& numero, const QString& serie);
    QString consultarNFSeExistente(const QString& linha);
    static bool nfseEncontrada(const QString& resposta);

    TRetornoManager converterRetornoNFSe(const QString& resposta);
    void aplicarSituacaoNFSe(const TRetornoManager& resultado);
    QString buscarHandleNFSe(int id);
    void descartarNFSe(int id);

    // The mail of authorised or cancelled notes (the "Reenvia Email" button).
    void gerenciaReenvioemailsNFSe(const std::vector<NotaNFSe>& selecao);
    void verificaSelecaoReenviarEmailNFSe(const std::vector<NotaNFSe>& selecao);
    void enviarEmailNFSe(int idNota, const QString& nomeDestinatario, const QString& numero, int idEntidade);
    void gerenciaEnvioemailsNFSe(const std::vector<NotaNFSe>& selecao);

private:
    void log(const QString& texto, const QColor& cor = QColor(0, 0, 0));
    void processarResposta(const QString& resposta);
    QString cidadeServico(const QString& propria) const;

    ManagerEdoc& manager_;
    RetornoNFeNativo& retorno_;
    db::Database* banco_;
};

// Fills the NFS-e entry of the native window's families.
void registrarNFSeNativa();

} // namespace talvo::edoc::nativo
