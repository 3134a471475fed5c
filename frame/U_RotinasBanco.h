#pragma once
// Shared routines unit, database part: the small database steps every window and
// print layout repeats, the audit log and the SQL text routines.
//
// Each routine makes its own query on "Data_Base" (see Data_Base()), runs it and
// frees it before returning, also when the statement fails; database errors reach
// the caller unchanged. Values travel as bound parameters; table, column and
// sequence names and the extra conditions of the generic readers are SQL text of the
// program itself, never text a user typed.

#include "platform/db/Param.h"
#include "platform/db/Query.h"

#include <QDateTime>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

namespace talvo::frame {

// Generic readers and session values.

// Line 1 "SELECT <coluna> FROM <tabela> WHERE <campoChave> = :1", line 2
// "AND (<condicao>)" when a condition is given; the key bound as its text form. The
// first field of the first row, or Null.
QVariant BuscaCampoTabela(const QString& tabela, const QString& coluna, const QString& campoChave,
                          const QString& condicao, const QVariant& chave);
// The same statement with the key bound with its own type; one input-output
// parameter per field of the first row, named after it, holding its text (empty for
// Null). nullptr when there is no row.
std::unique_ptr<db::ParamList> BuscaRegistroTabela(const QString& tabela, const QString& colunas,
                                                   const QString& campoChave, const QString& condicao,
                                                   const QVariant& chave);
// One column of the configuration row TALVO.CONFIG_TALVO (name without case); Null
// when the row is missing. A name that is not a column of the table raises
// ORA-00904 before anything is run.
QVariant ValorConfiguracao(const QString& coluna);
QVariant EmpresaAtual();
// "<Todas>" for codes of 0 or less (no query); else the company's name in upper case,
// empty when there is no such company.
QString NomeEmpresa(double codigoEmpresa);
QString RamoAtividadeEmpresa(double codigoEmpresa);
// The company's logo; nullptr when there is none or it cannot be read.
std::unique_ptr<QImage> LogotipoEmpresa();
QString UsuarioBanco();
int CodigoUsuarioBanco();
QString NomeParametros();
QDateTime DataServidor();
// Any failure becomes "Sequence <nome> não existe!".
qint64 ProximoValorSequencia(const QString& nomeSequencia);
// A new query on "Data_Base" holding `sql`, opened; stored in `consulta` and
// returned. The caller frees it.
db::Query* AbreConsulta(db::Query*& consulta, const QString& sql);
// The package's text for a message; the message itself when the answer is blank.
QString TraduzMensagem(const QString& mensagem);
// The host's hand-over rows as "NAME=value" lines ("*BDE*" removed from the
// names), in order; the rows are deleted afterwards.
QString LeParametrosSessao();

// Key table TALVO.CLAUSULA_IN.
void LimpaClausulaIn(int chave);
// The column is chosen by the value's type: int, short, byte, float, double and
// currency go to NUMERO, dates to DATA, texts to CARACTER; any other type (Null,
// Boolean, 64-bit integers such as a field's qlonglong value, unsigned) raises
// "Tipo de dado inválido!" before anything is written. The value is bound as its
// text form (decimal comma, "dd/mm/yyyy").
void InsereClausulaIn(int chave, const QVariant& dados);

// Business look-ups.
QVariant OperacaoSTDief(const QString& tiposNatureza, double codigoNatureza, double valorImposto);
bool CategoriaPedidoAtiva(double sequencialCategoria);
// Silent abort (after its message) when the user may not manifest a CT-e.
void VerificaPermissaoManifestarCTe();
int EntidadeAtiva(double idEntidade);
bool RecursoIntegracaoCadastrado(const QString& nomeApi, const QString& nomeRecurso);
QString RegiaoUFCliente(double codigoCliente);
int ConsultaLiberacaoVencimento(const QString& numeroTitulo, const QString& usuarioLiberado, double codigoEmpresa,
                                double codigoFornecedor, const QDateTime& dataVencimento);
QString ObtemNumeroTituloFormatado(const QString& numeroTitulo, const QString& separador, const QString& formato,
                                   double codigoEmpresa, double parcela);
bool CSTMonofasica(const QString& codigoSituacaoTributaria);
int TributacaoMonofasicaProduto(const QString& tipo, double sequencialProduto);
QString UnidadeTributavelProduto(double sequencialProduto);
int SomaIPIBaseICMS(const QString& codigoProduto, double sequencialCategoria, double codigoCliente);

// Audit log and SQL text routines.

// Set by the creation step of every list window; the audit log writes only once a
// list window has been opened in this plug-in.
extern bool AuditoriaHabilitada;

// Writes one row to TALVO.LOG_TALVO when "ativa_log_auditoria" is 0, the user is not
// TALVO and a list window has been opened. The block commits the whole session (also
// what the caller has pending) and swallows its own errors.
void GravaLogAuditoria(const QString& log, const QString& acao, const QString& form);
// Switches the optional blocks "/*NAME(I)*/ ... /*NAME(F)*/" of the query's SQL on
// (`ativo`) or off ("/*NAME(R) ... NAME(R)*/", colons doubled).
void AlternaTrechosSQL(db::Query& consulta, const QStringList& trechos, bool ativo);
// SubstituiTexto on every line of the query's SQL.
void SubstituiTextoSQL(db::Query& consulta, const QString& antigo, const QString& novo);
// Whether the current record has really changed (see the rules in the source).
bool RegistroAlterado(db::Query* consulta);
// Every request is granted.
bool PermissaoImpressao(const QString& form, const QString& usuario);

} // namespace talvo::frame
