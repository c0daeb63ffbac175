/*
 * Builds a six-object PDF and encrypts its page content with OpenSSL digests and ciphers. One of
 * two revision routines first produces the encryption dictionary and file key together; the
 * content stream is then encrypted under that key, and ObjectPdf writes the objects with the
 * trailer entries. Objects are numbered by their place in the list, and both the references
 * between them and the stream's key rely on those numbers. The file identifier, IVs and salts are
 * random, so two runs with the same passwords give different files.
 */
#include "EncryptedPdf.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <cstdint>
#include <vector>

#include "ObjectPdf.h"

namespace vxtest {

namespace {

using Bytes = std::vector<unsigned char>;

// Fills a password up to 32 bytes and is itself hashed into revision 4's /U. A reader uses the
// same bytes, so changing one gives keys that no reader derives.
constexpr unsigned char kPadding[32] = {0x28, 0xBF, 0x4E, 0x5E, 0x4E, 0x75, 0x8A, 0x41, 0x64, 0x00, 0x4E,
                                        0x56, 0xFF, 0xFA, 0x01, 0x08, 0x2E, 0x2E, 0x00, 0xB6, 0xD0, 0x68,
                                        0x3E, 0x80, 0x2F, 0x0C, 0xA9, 0xFE, 0x64, 0x53, 0x69, 0x7A};

Bytes ToBytes(const std::string& text)
{
    return Bytes(text.begin(), text.end());
}

Bytes Concat(std::initializer_list<Bytes> parts)
{
    Bytes all;
    for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

Bytes Digest(const EVP_MD* md, const Bytes& data)
{
    // Sized for the longest digest, then cut to what the algorithm wrote: 16 bytes for MD5, 32 for
    // SHA-256.
    Bytes out(EVP_MAX_MD_SIZE);
    unsigned int length = 0;
    EVP_Digest(data.data(), data.size(), out.data(), &length, md, nullptr);
    out.resize(length);
    return out;
}

Bytes Random(size_t count)
{
    Bytes bytes(count);
    RAND_bytes(bytes.data(), static_cast<int>(count));
    return bytes;
}

// An empty iv is passed as null, for ECB. With pad false the data must be a whole number of
// 16-byte blocks, since nothing fills up the last one.
Bytes Cipher(const EVP_CIPHER* cipher, const Bytes& key, const Bytes& iv, const Bytes& data, bool pad)
{
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    EVP_EncryptInit_ex(ctx, cipher, nullptr, key.data(), iv.empty() ? nullptr : iv.data());
    EVP_CIPHER_CTX_set_padding(ctx, pad ? 1 : 0);
    // Room for the padding block: 37 bytes of data come out as 48.
    Bytes out(data.size() + 32);
    int length = 0, tail = 0;
    EVP_EncryptUpdate(ctx, out.data(), &length, data.data(), static_cast<int>(data.size()));
    EVP_EncryptFinal_ex(ctx, out.data() + length, &tail);
    EVP_CIPHER_CTX_free(ctx);
    out.resize(static_cast<size_t>(length + tail));
    return out;
}

// RC4, which OpenSSL 3 keeps only in its legacy provider.
Bytes Rc4(const Bytes& key, const Bytes& data)
{
    std::array<unsigned char, 256> s;
    for (int i = 0; i < 256; ++i) s[i] = static_cast<unsigned char>(i);
    for (int i = 0, j = 0; i < 256; ++i) {
        // The key repeats over the 256 steps, a 16-byte key 16 times; it must not be empty because
        // its size is the divisor.
        j = (j + s[i] + key[i % key.size()]) & 0xFF;
        std::swap(s[i], s[j]);
    }
    Bytes out(data.size());
    for (size_t n = 0, i = 0, j = 0; n < data.size(); ++n) {
        i = (i + 1) & 0xFF;
        j = (j + s[i]) & 0xFF;
        std::swap(s[i], s[j]);
        out[n] = data[n] ^ s[(s[i] + s[j]) & 0xFF];
    }
    return out;
}

// "abc" becomes its 3 bytes and the first 29 of the padding; an empty password becomes the whole
// padding, and one over 32 bytes is cut.
Bytes Padded(const std::string& password)
{
    Bytes bytes = ToBytes(password.substr(0, 32));
    bytes.insert(bytes.end(), kPadding, kPadding + (32 - bytes.size()));
    return bytes;
}

// Lowest byte first: -4 as a 32-bit word gives FC FF FF FF, and object number 4 in three bytes
// gives 04 00 00.
Bytes LittleEndian(uint32_t value, size_t count)
{
    Bytes bytes;
    for (size_t i = 0; i < count; ++i) bytes.push_back(static_cast<unsigned char>(value >> (8 * i)));
    return bytes;
}

// RC4 with the key and then 19 times with the key's bytes XOR the round (revision 3 and 4).
Bytes Rc4Rounds(const Bytes& key, Bytes data)
{
    for (unsigned char round = 0; round < 20; ++round) {
        // Copied afresh so that each round changes the original key: round 3 uses key ^ 3, not
        // what rounds 1 and 2 left.
        Bytes roundKey = key;
        for (unsigned char& b : roundKey) b ^= round;
        data = Rc4(roundKey, data);
    }
    return data;
}

// Each pass hashes only the first keyLength bytes of the last digest, so keyLength can be at most
// MD5's 16.
Bytes Md5Rounds(Bytes digest, size_t keyLength)
{
    for (int i = 0; i < 50; ++i) digest = Digest(EVP_md5(), Bytes(digest.begin(), digest.begin() + keyLength));
    return Bytes(digest.begin(), digest.begin() + keyLength);
}

// Revision 6's hash of a password with a salt (and the user key when hashing the owner's).
Bytes Hash6(const Bytes& password, const Bytes& salt, const Bytes& userKey)
{
    Bytes k = Digest(EVP_sha256(), Concat({password, salt, userKey}));
    for (int round = 0;; ++round) {
        Bytes once = Concat({password, k, userKey}), k1;
        // The 64 copies make the length a multiple of 16 whatever the password's length, as the
        // unpadded cipher needs.
        for (int i = 0; i < 64; ++i) k1.insert(k1.end(), once.begin(), once.end());
        const Bytes e = Cipher(EVP_aes_128_cbc(), Bytes(k.begin(), k.begin() + 16), Bytes(k.begin() + 16, k.begin() + 32),
                               k1, false);
        // The first 16 bytes stand for a big-endian number modulo 3. Summing them is enough
        // because 256 leaves 1 when divided by 3; a sum of 100 leaves 1 and picks SHA-384.
        int sum = 0;
        for (int i = 0; i < 16; ++i) sum += e[i];
        const EVP_MD* md = sum % 3 == 0 ? EVP_sha256() : sum % 3 == 1 ? EVP_sha384() : EVP_sha512();
        k = Digest(md, e);
        // At least 64 rounds run. Round index 63 stops on a last byte of 32 or less, index 64 on
        // 33 or less, so the loop ends by index 286 at the latest.
        if (round >= 63 && e.back() <= round + 1 - 32) break;
    }
    return Bytes(k.begin(), k.begin() + 32);
}

std::string Hex(const Bytes& bytes)
{
    static const char* digits = "0123456789ABCDEF";
    std::string text = "<";
    for (unsigned char b : bytes) text += {digits[b >> 4], digits[b & 0xF]};
    return text + ">";
}

struct Security {
    std::string dictionary;
    Bytes fileKey;
    bool aes256;
};

// The order is fixed: the file key hashes /O, and /U is made with the file key. The id must be the
// one written to the trailer, because a reader hashes it too.
Security Revision4(const std::string& user, const std::string& owner, const Bytes& id, int32_t permissions)
{
    const Bytes ownerKey = Md5Rounds(Digest(EVP_md5(), Padded(owner)), 16);
    const Bytes o = Rc4Rounds(ownerKey, Padded(user));
    const Bytes fileKey = Md5Rounds(
        Digest(EVP_md5(), Concat({Padded(user), o, LittleEndian(static_cast<uint32_t>(permissions), 4), id})), 16);
    Bytes u = Rc4Rounds(fileKey, Digest(EVP_md5(), Concat({Bytes(kPadding, kPadding + 32), id})));
    // The rounds yield 16 bytes; /U is a 32-byte string, so zeros fill the rest.
    u.resize(32, 0);
    return {"<< /Filter /Standard /V 4 /R 4 /Length 128 /CF << /StdCF << /AuthEvent /DocOpen /CFM /AESV2 /Length 16 >> >>"
            " /StmF /StdCF /StrF /StdCF /O " + Hex(o) + " /U " + Hex(u) + " /P " + std::to_string(permissions) + " >>",
            fileKey, false};
}

// The file key is random here and stored twice, wrapped under a key from each password. /U and /O
// hold a 32-byte hash and two 8-byte salts, 48 bytes in all: the first salt checks the password,
// the second derives the wrapping key.
Security Revision6(const std::string& user, const std::string& owner, int32_t permissions)
{
    const Bytes fileKey = Random(32), zeroIv(16, 0);
    const Bytes userBytes = ToBytes(user.substr(0, 127)), ownerBytes = ToBytes(owner.substr(0, 127));
    const Bytes userValidation = Random(8), userKeySalt = Random(8);
    const Bytes u = Concat({Hash6(userBytes, userValidation, {}), userValidation, userKeySalt});
    const Bytes ue = Cipher(EVP_aes_256_cbc(), Hash6(userBytes, userKeySalt, {}), zeroIv, fileKey, false);
    const Bytes ownerValidation = Random(8), ownerKeySalt = Random(8);
    // The owner's hashes take in the whole of /U, so u must be finished before this.
    const Bytes o = Concat({Hash6(ownerBytes, ownerValidation, u), ownerValidation, ownerKeySalt});
    const Bytes oe = Cipher(EVP_aes_256_cbc(), Hash6(ownerBytes, ownerKeySalt, u), zeroIv, fileKey, false);
    // One 16-byte block: 4 bytes of permissions, 8 fixed and 4 random. A reader decrypts it to
    // check /P.
    const Bytes perms = Cipher(EVP_aes_256_ecb(), fileKey, {},
                               Concat({LittleEndian(static_cast<uint32_t>(permissions), 4),
                                       {0xFF, 0xFF, 0xFF, 0xFF, 'T', 'a', 'd', 'b'}, Random(4)}),
                               false);
    return {"<< /Filter /Standard /V 5 /R 6 /Length 256 /CF << /StdCF << /AuthEvent /DocOpen /CFM /AESV3 /Length 32 >> >>"
            " /StmF /StdCF /StrF /StdCF /O " + Hex(o) + " /U " + Hex(u) + " /OE " + Hex(oe) + " /UE " + Hex(ue) +
                " /P " + std::to_string(permissions) + " /Perms " + Hex(perms) + " >>",
            fileKey, true};
}

// A stream's data as the handler encrypts it for object `number`: a random IV, then AES-CBC.
Bytes EncryptStream(const Security& security, int number, const std::string& data)
{
    // Revision 4 keys each object with the file key, its number and generation, and "sAlT".
    const Bytes key = security.aes256 ? security.fileKey
                                      : Digest(EVP_md5(), Concat({security.fileKey, LittleEndian(static_cast<uint32_t>(number), 3),
                                                                  LittleEndian(0, 2), ToBytes("sAlT")}));
    // The IV goes in front so that a reader can find it: 37 bytes of content are stored as 16 + 48
    // = 64.
    const Bytes iv = Random(16);
    return Concat({iv, Cipher(security.aes256 ? EVP_aes_256_cbc() : EVP_aes_128_cbc(), key, iv, ToBytes(data), true)});
}

}  // namespace

bool WriteEncryptedPdf(const std::string& path, StandardRevision revision, const std::string& userPassword,
                       const std::string& ownerPassword, int32_t permissions)
{
    const Bytes id = Random(16);
    const Security security = revision == StandardRevision::R4 ? Revision4(userPassword, ownerPassword, id, permissions)
                                                               : Revision6(userPassword, ownerPassword, permissions);
    // The 4 must stay the stream's place in the list below, because revision 4 mixes it into the
    // key.
    const Bytes content = EncryptStream(security, 4, "BT /F1 48 Tf 72 700 Td (Secret) Tj ET");
    // Only the stream needs encrypting: the other objects hold no strings but those of the
    // encryption dictionary, which stay as they are.
    return ObjectPdf::Write(
        path,
        {
            "<< /Type /Catalog /Pages 2 0 R >>",
            "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
            "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Contents 4 0 R /Resources << /Font << /F1 5 0 R >> >> >>",
            ObjectPdf::Stream("", std::string(content.begin(), content.end())),
            "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>",
            security.dictionary,
        },
        "/Encrypt 6 0 R /ID [" + Hex(id) + " " + Hex(id) + "]");
}

}  // namespace vxtest
