package com.norvane.framework.nativeplugin;

import android.content.Context;
import android.os.Build;
import android.os.VibrationEffect;
import android.os.Vibrator;
import android.util.DisplayMetrics;

/**
 * The phone's vibrator and display behind the plugin's listeners. Compiled by the Android build only
 * (it needs the Android platform classes and the VIBRATE permission); the activity installs it with
 * {@code Devices.install(new AndroidDeviceServices(this))} before the game starts.
 */
public final class AndroidDeviceServices implements DeviceServices {
    private final Context context;
    private final Vibrator vibrator;

    public AndroidDeviceServices(Context context) {
        this.context = context.getApplicationContext();
        this.vibrator = (Vibrator) this.context.getSystemService(Context.VIBRATOR_SERVICE);
    }

    @Override
    public void vibrate(int milliseconds, int amplitude) {
        if (!hasVibrator()) return;
        if (Build.VERSION.SDK_INT >= Build.VERSION_CODES.O) {
            final int strength = vibrator.hasAmplitudeControl() ? amplitude : VibrationEffect.DEFAULT_AMPLITUDE;
            vibrator.vibrate(VibrationEffect.createOneShot(milliseconds, strength));
        } else {
            vibrator.vibrate(milliseconds);  // no amplitude before Android 8
        }
    }

    @Override
    public void cancelVibration() {
        if (vibrator != null) vibrator.cancel();
    }

    @Override
    public boolean hasVibrator() {
        return vibrator != null && vibrator.hasVibrator();
    }

    @Override
    public int screenWidth() {
        return metrics().widthPixels;
    }

    @Override
    public int screenHeight() {
        return metrics().heightPixels;
    }

    @Override
    public float screenDensity() {
        return metrics().density;
    }

    private DisplayMetrics metrics() {
        return context.getResources().getDisplayMetrics();
    }
}
