#pragma once
// The automation route's account object: an account set up once, documents added to
// it, and the slips printed without preview. Each document becomes a fresh title of
// this layer, laid out by the account's bank.

#include "platform/boleto/Titulo.h"

#include <QString>

#include <deque>
#include <memory>

namespace talvo::boleto {

struct CbxSMTP {
    QString Servidor;
    int Porta = 25;
    QString Usuario;
    QString Senha;
};

struct CbxEmailFrom {
    QString Endereco;
    QString Nome;
};

struct CbxPadroesEmail {
    QString Assunto;
    CbxEmailFrom EmailFrom;
    int FormaEnvio = 0;
};

struct CbxPadroesBoletoEmail {
    CbxSMTP SMTP;
    QString URLImagensCodigoBarras;
    QString URLLogotipo;
    CbxPadroesEmail PadroesEmail;
};

struct CbxPadroesBoletoImpresso {
    QString LayoutBoleto;
    QString HTMLReciboPersonalizado;
    QString CaminhoImagensCodigoBarras;
    QString ArquivoLogotipo;
    double MargemSuperior = 0;
};

struct CbxPadroesBoleto {
    CbxPadroesBoletoImpresso PadroesBoletoImpresso;
    CbxPadroesBoletoEmail PadroesBoletoEmail;
};

struct CbxPadroesDocumento {
    QString Demonstrativo;
    QString InstrucoesCaixa;
};

struct CbxEnderecoEmail {
    QString Nome;
    QString Endereco;
};

class CbxEnderecosEmail {
public:
    CbxEnderecoEmail& Add() { return items_.emplace_back(); }
    int Count() const { return int(items_.size()); }
    const CbxEnderecoEmail& operator[](int i) const { return items_.at(std::size_t(i)); }

private:
    std::deque<CbxEnderecoEmail> items_;
};

struct CbxControleProcessamento {
    int Imprime = 0;
    int EnviaEmail = 0;
    int GravaRemessa = 0;
};

struct CbxDocumentoCobranca {
    QString NumeroDocumento;
    QString NomeSacado;
    QString CPFSacado;
    QString CNPJSacado;
    QString EnderecoSacado;
    QString BairroSacado;
    QString CidadeSacado;
    QString EstadoSacado;
    QString CepSacado;
    QString DataDocumento;      // "dd/mm/yyyy"
    QString DataVencimento;
    QString DataProcessamento;
    double ValorDocumento = 0;
    double PercentualJurosDiaAtraso = 0;
    double ValorJurosDiaAtraso = 0;
    double PercentualMultaAtraso = 0;
    double valorMultaAtraso = 0;
    double ValorDesconto = 0;
    double ValorOutrosAcrescimos = 0;
    CbxPadroesDocumento PadroesBoleto;
    CbxEnderecosEmail EnderecosEmailSacado;
    CbxControleProcessamento ControleProcessamentoDocumento;
    QString NossoNumero;
    // False: the last digit of NossoNumero is its check digit, given by the caller.
    bool CalculaDacNossoNumero = false;
};

class CbxDocumentosCobranca {
public:
    void Clear() { items_.clear(); }
    CbxDocumentoCobranca& Add() { return items_.emplace_back(); }
    int Count() const { return int(items_.size()); }
    const CbxDocumentoCobranca& operator[](int i) const { return items_.at(std::size_t(i)); }

private:
    std::deque<CbxDocumentoCobranca> items_;
};

class ContaCorrente {
public:
    // Bank, wallet and beneficiary of the account; the original kept them in its
    // licence file, this layer takes them as properties.
    QString CodigoBanco;
    QString Carteira;
    QString NomeCedente;
    QString CNPJCedente;

    QString CodigoAgencia;        // "1234" or "1234-5"
    QString NumeroContaCorrente;  // "12345-6"
    QString CodigoCedente;        // "123456" or "123456-7"
    QString InicioNossoNumero;
    QString FimNossoNumero;
    QString ProximoNossoNumero;
    CbxPadroesBoleto PadroesBoleto;
    CbxDocumentosCobranca DocumentosCobranca;

    // Digits of our number without its check digit, for the account's bank.
    int MascaraNossoNumero() const;
    // A new title for document `index`. Throws BoletoError for a bad date or number.
    std::unique_ptr<TgbTitulo> Titulo(int index) const;
    // Prints every document on the default printer (or the one named), one slip each.
    // Every title is checked before the first one prints.
    void ImprimeBoletosSemPreview(const QString& printerName = {});
};

} // namespace talvo::boleto
