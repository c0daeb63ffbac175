// Kinds of path by extension.
#pragma once

// Numbers the kinds without gaps from 0 to 19, folders included, so that CQzFilePath can report a
// path's kind or be given one.
enum QzFileType {
    kQzFileOther = 0,
    kQzFileFolder = 1,
    kQzFilePDF = 2,
    kQzFileFDF = 3,
    kQzFileLog = 4,
    kQzFileTIFF = 5,
    kQzFileBMP = 6,
    kQzFileJPEG = 7,
    kQzFileGIF = 8,
    kQzFilePNG = 9,
    kQzFileJPEG2000 = 10,
    kQzFileTrueType = 11,
    kQzFileTrueTypeCollection = 12,
    kQzFileOpenType = 13,
    kQzFileProfile = 14,
    kQzFileICC = 15,
    kQzFileSPF = 16,
    kQzFileXML = 17,
    kQzFileXDP = 18,
    kQzFileDictionary = 19,
};
