#pragma once
// The bank-slip title: every property the slip generation fills, the bank's layout
// chosen by the bank code, the bar code with its digitable line, and the slip page
// written as PDF, printed or previewed.
//
// One title is one slip. Make a new object for each slip: every property starts from
// its default, so nothing of a previous title (guarantor, species, address, protest
// line) can reach the next one.

#include "platform/report/BarCode.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <memory>

namespace talvo::report {
class Report;
}

namespace talvo::boleto {

enum TAceiteDocumento { adSim, adNao };
enum TSimNao { aSim, aNao };
enum TEspecieDocumento {
    edRecibo,
    edDuplicataMercantil,
    edDuplicataMercantialIndicacao,
    edDuplicataServico,
    edNotaPromissoria,
    edFatura,
    edOutros,
};
enum TTipoInscricao { tiPessoaFisica, tiPessoaJuridica };

struct TgbEndereco {
    QString Rua;
    QString Complemento;
    QString Bairro;
    QString Cidade;
    QString Estado;   // printed with at most 2 characters
    QString CEP;      // printed with at most 8 digits
};

struct TgbPessoa {
    QString Nome;
    TTipoInscricao TipoInscricao = tiPessoaJuridica;
    QString NumeroCPFCGC;
    TgbEndereco Endereco;
};

struct TgbBanco {
    // Bank of the layout, as text ("1", "001", "237"). 107 and 741 are laid out as 237.
    QString Codigo;
};

struct TgbContaBancaria {
    TgbBanco Banco;
    QString CodigoAgencia;
    QString DigitoAgencia;
    QString PostoAgencia;
    QString NumeroConta;
    QString DigitoConta;
    // The bank that collects for the account's bank; the slip is then laid out as that
    // bank's, with the correspondent agency and account.
    QString BancoCorrespondente;
    QString CodigoAgenciaCorrespondente;
    QString DigitoAgenciaCorrespondente;
    QString NumeroContaCorrespondente;
    QString DigitoContaCorrespondente;
    QString CIP = QStringLiteral("000");
    QString TipoConta;
    QString UsoBanco;
    // Banco Rural contract, from the company's collection identification.
    QString TipoContrato;
    QString NumeroContrato;
    QString DigitoContrato;
    int ImprimirDigitoBoleto = 1;
    int NossoNumeroRegraPadrao = 0;
    QString BoletoResponsabilidade = QStringLiteral("B");
};

struct TgbCedente : TgbPessoa {
    QString RazaoSocial;          // printed in place of Nome when set
    QString EnderecoCedente;      // one line under the beneficiary's name
    QString CodigoConvenio;
    QString IdentificacaoEmpresa;
    QString CodigoEmpresaBanco;
    QString CodigoCedente;
    QString DigitoCodigoCedente;
    int LinhaDigitavelRecibPagador = 0; // 1: the payer's receipt shows the digitable line too
    bool Cedente7posicoes = false;      // Caixa: a beneficiary code of 7 digits
    TgbContaBancaria ContaBancaria;
};

// The bar code of a title.
struct TgbCobCodBar {
    QString Codigo;          // 44 digits
    QString LinhaDigitavel;  // 47 digits, shaped "00000.00000 00000.000000 00000.000000 0 00000000000000"
    // Interleaved 2 of 5 of the 44 digits, as vectors.
    report::BarCode Imagem() const;
};

class TgbTitulo {
public:
    TgbTitulo();
    ~TgbTitulo();
    TgbTitulo(const TgbTitulo&) = delete;
    TgbTitulo& operator=(const TgbTitulo&) = delete;

    QString LocalPagamento = QStringLiteral("PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO");
    QString NossoNumero;       // without check digit: the layer computes it
    QString NumeroDocumento;
    QString Carteira;
    TAceiteDocumento AceiteDocumento = adNao;
    TSimNao ImprimeComprovanteEntrega = aNao;
    TEspecieDocumento EspecieDocumento = edRecibo;
    QDateTime DataProcessamento;
    QDate DataDocumento;
    QDate DataVencimento;      // null: payable on sight (factor 0000)
    QDate DataAbatimento;
    QDate DataDesconto;
    double ValorDocumento = 0;
    double ValorAbatimento = 0;
    double ValorDesconto = 0;
    double ValorMoraJuros = 0;
    double DescontoAbatimento = 0;
    QStringList Instrucoes;
    int Parcela = 1;
    int TipoIdentificadorBoleto = 4; // HSBC CNR: 4 with due date, 5 without
    int CobrancaRegistrada = 1;
    QString DataJuliana;       // day of the year (3) and last digit of the year (1)
    int GeraObsevacaoPadraoVariaveis = 0;

    TgbCedente Cedente;
    TgbPessoa Sacado;
    TgbPessoa SacadoAvalista;

    // Bar code and digitable line of the title as filled. Throws BoletoError naming
    // the property at fault.
    TgbCobCodBar CodigoBarra() const;
    // Our number as the bank prints it, with its check digit ("09/00000000123-P").
    QString NossoNumeroImpresso() const;
    // Bank code with its check digit, as printed beside the bank's name ("237-2").
    QString CodigoBancoImpresso() const;
    // "Agência / Código do Beneficiário" as the bank prints it.
    QString AgenciaCodigoCedente() const;

    // Writes the slip (payer's receipt and compensation form, one A4 page) to the
    // temporary folder as "Tit" + NossoNumero + NumeroDocumento + the digits of the
    // current date and time + ".pdf" and returns the full path. Operation "I" also
    // prints it, "V" also previews it, "X" only writes the file. MensagemInstrucao gets
    // the instruction lines as printed. On failure nothing is written and BoletoError
    // (or the report layer's error) is raised.
    QString GerarPDF(const QString& Operacao, const QString& OrigemGeracao, QStringList& MensagemInstrucao);
    // Prints on the default printer (or the one named), without preview.
    void Imprimir(const QString& printerName = {});
    void Visualizar();

    // The slip as a report of one page (the layer's layout), for callers that send it
    // somewhere else.
    std::unique_ptr<report::Report> Relatorio() const;
    // Instruction lines as the slip prints them.
    QStringList LinhasInstrucao() const;
};

} // namespace talvo::boleto
