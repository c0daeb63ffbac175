// A block of memory from the core's allocator.
#pragma once

class CQzBuffer {
public:
    explicit CQzBuffer(int size) { Allocate(size); }
    CQzBuffer(const CQzBuffer&) = delete;
    CQzBuffer& operator=(const CQzBuffer&) = delete;
    virtual ~CQzBuffer() { Free(); }

    // On failure reports message 18027 and leaves the buffer empty.
    virtual void Allocate(int size);
    virtual void Free();
    virtual int GetSize() const { return m_size; }
    // The caller keeps offset + length within the size.
    virtual int Read(int offset, void* destination, int length) const;
    virtual int Write(int offset, const void* source, int length);
    virtual unsigned char* GetData() const { return m_data; }

private:
    unsigned char* m_data = nullptr;
    int m_size = 0;
};
