/*
 * Owns the file object that derived image classes work on, and computes the matrix that places an
 * image.
 */
#include "CQzAcroImage.h"

#include "Files/CQzBinaryFile.h"

CQzAcroImage::CQzAcroImage(CQzFilePath* path) : m_file(new CQzBinaryFile), m_path(path) {}

// Deleting the file object closes it.
CQzAcroImage::~CQzAcroImage() { delete m_file; }

// (10, 90, 60, 20) gives 50 0 0 70 10 20.
void CQzAcroImage::GetImageMatrix(const double rect[4], ASDoubleMatrix* out)
{
    *out = ASDoubleMatrix{rect[2] - rect[0], 0, 0, rect[1] - rect[3], rect[0], rect[3]};
}
