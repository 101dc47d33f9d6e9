// TamponFichier: the stream buffer through which a document is written
// straight into its file (a QSaveFile, or any open QIODevice): the core's
// writers take a std::ostream over it, and the bytes go to the device in
// blocks of the buffer's size, so no copy of the whole document is ever made.
//
// A write that the device refuses or takes only in part ends the writing:
// the stream goes bad (its writer throws), nothing more reaches the device,
// and Echec() tells the caller not to keep the file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <streambuf>
#include <vector>

class QIODevice;

class TamponFichier : public std::streambuf {
public:
    // A buffer of taille bytes (at least 1) in front of device, which must
    // be open for writing and outlive the buffer.
    explicit TamponFichier(QIODevice& device, std::size_t taille = std::size_t{1} << 20);
    TamponFichier(const TamponFichier&) = delete;
    TamponFichier& operator=(const TamponFichier&) = delete;

    // Whether a write to the device has failed.
    bool Echec() const { return echec_; }

protected:
    int_type overflow(int_type ch) override;
    int sync() override;
    // The position only (the bytes given so far): the buffer never seeks.
    pos_type seekoff(off_type off, std::ios_base::seekdir dir, std::ios_base::openmode which) override;

private:
    // Writes the buffered bytes to the device; false once a write failed.
    bool Vide();

    QIODevice& device_;
    std::vector<char> tampon_;
    std::int64_t ecrits_ = 0; // bytes handed to the device
    bool echec_ = false;
};
