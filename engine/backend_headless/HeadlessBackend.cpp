/*
 * Renders into a software device of fixed size that Init creates and Shutdown drops. Without that
 * device Present does nothing, while Screenshot throws, so a missing picture can't go unnoticed.
 */
#include "engine/backend_headless/HeadlessBackend.h"

#include "engine/core/Screen.h"
#include "engine/render/RenderDevice.h"

namespace engine {

HeadlessBackend::HeadlessBackend(int width, int height, double step)
    : width_(width), height_(height), step_(step) {}

HeadlessBackend::~HeadlessBackend() { Shutdown(); }

void HeadlessBackend::Init(Engine& /*engine*/) {
  Screen::SetSize(width_, height_);
  device_ = RenderDevice::CreateSoftware(width_, height_);
}

// Resetting an empty pointer does nothing, so the destructor may repeat an earlier Shutdown.
void HeadlessBackend::Shutdown() { device_.reset(); }

void HeadlessBackend::Present() {
  if (device_) device_->Flush();
}

void HeadlessBackend::Screenshot(const std::string& path) {
  if (!device_)
    throw std::runtime_error("Couldn't write the screenshot '" + path +
                             "': the headless back end was not started (Init).");
  device_->SavePng(path);
}

}  // namespace engine
