#pragma once
// Decisions of the stand-alone invoice windows that need no window: numbering,
// status after a validation, the list's button and colour rules, the series range
// of a rural producer's NF-e.

#include <QColor>
#include <QString>

namespace talvo::standalone_invoice {

// A number taken as the highest in use plus one never ends in six zeros: 1000000,
// 2000000, ... become the next number.
qint64 RegraMilhao(qint64 numero);

// The kind of number asked of the NF-e number generator: 'NFS' electronic service
// note, 'NSP' rural producer's NF-e, 'NS' any other outgoing note.
QString TipoNumeroNFe(double notaServicoEletronica, double nfeProdutorRural);

// Whether the series of a note with fiscal validity comes from the sales parameters:
// meat-packing branches always; others only without a billing method and without NF-e
// in production.
bool SerieDosParametros(const QString& ramoAtividade, const QString& calculoFaturamento, int utilizaNfe,
                        int tipoAmbiente);

// A rural producer's NF-e takes series 920 to 969; an empty series is not checked.
bool SerieProdutorRuralForaDoIntervalo(const QString& serie);

// What closing does after the validation: no divergence moves the note to 'G' (or
// straight to 'I' when its NF-e is transmitted outside the system) and closes the
// editor; divergences mark it 'D' and keep it open.
struct ResultadoFechamento {
    QString situacao;     // stored SITUACAO (empty: stays open)
    QString situacaoNota; // listed SITUACAO_NOTA
    bool fechaEditor = false;
};
ResultadoFechamento ResultadoValidacao(qint64 divergencias, bool transmitidaForaSistema);

// The list's change and delete buttons for a row's stored status.
struct BotoesLista {
    bool altera = true;
    bool exclui = true;
};
BotoesLista RegraBotoesLista(const QString& situacao, int notaManual);

// Closed or finished notes ('G', 'I', 'C', 'R') lock the editor.
bool SituacaoBloqueiaTela(const QString& situacao);

// The status boxes of the list in their order, the letter each selects and the letter
// the colour procedure is asked with.
enum CaixaSituacao { Abertas, Divergentes, EmEmissao, Emitidas, Canceladas, Denegadas, QuantidadeCaixas };
QString LetraDaCaixa(CaixaSituacao caixa);
QString LetraDoProcedimento(CaixaSituacao caixa);
// The box whose colour a listed status is drawn in (any unknown letter: Canceladas).
CaixaSituacao CaixaDaSituacaoNota(const QString& situacaoNota);

// A colour written as the product stores it: a name ("clRed", "clWindowText") or a
// number (decimal or "$00BBGGRR", blue in the high byte). Anything else raises
// "'<texto>' is not a valid color value".
QColor CorDeTexto(const QString& texto);

} // namespace talvo::standalone_invoice

namespace talvo::standalone_invoice {

// Tax amount of a tax line: base x rate rounded to a whole number, ties to even, over
// 100 (cents).
double ImpostoDebitado(double base, double aliquota);

// The description a tax line shows for its treatment code: 1 "Tributado", 2 "Isentas",
// 3 "Outras", 5 "Substituicao"; any other code empty.
QString DescricaoTipoTributacao(int codigo);

// Model, series and number cut from a 44-character access key; all empty for a key of
// any other length.
struct DocumentoDaChave {
    QString modelo;
    QString serie;
    QString numero;
};
DocumentoDaChave PartesChaveAcesso(const QString& chave);

// Whether the titles' sum matches the note total as both are shown (two decimals).
bool TitulosConferem(double somaTitulos, double totalNota);
// The money text of the titles' warning ("1.234,56").
QString FormataValorTitulo(double valor);

// Discount value of a percentage of the products total, unrounded.
double ValorDesconto(double percentual, double totalProdutos);

} // namespace talvo::standalone_invoice
